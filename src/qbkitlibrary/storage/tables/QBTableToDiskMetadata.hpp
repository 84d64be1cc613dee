#pragma once

#include <optional>

#include "qbkitlibrary/storage/tables/TableBackend.hpp"

/// Remembers, in a database beside the data, which back end last wrote each table.
namespace qb::QBTableToDiskMetadata {

/// The recorded back end's path; nothing when there is no record or the database cannot be read.
std::optional<std::string> usedModulePath(const LogicalFile& file);
/// Records the back end, unless that is what the record already says.
void setUsedModulePath(const LogicalFile& file, const std::string& modulePath);

}  // namespace qb::QBTableToDiskMetadata

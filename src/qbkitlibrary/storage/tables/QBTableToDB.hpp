#pragma once

#include <optional>

#include "qbkitlibrary/storage/tables/TableBackend.hpp"

/// Keeps each table as a row of its directory's "tables.db". Failures go out as error hits.
namespace qb::QBTableToDB {

/// The stored table, or null. When there is none, the default's row is copied into its place.
engine::Json read(const LogicalFile& file = {}, const std::optional<LogicalFile>& defaultFile = {});
/// Reads as a `TableBackend` does.
ReadStatus readInto(const LogicalFile& file, engine::Json& table);
/// Reads as `read` does, into `table`, and tells a blocked read: the default's table is then given but not copied.
ReadStatus readOrDefault(const LogicalFile& file, const std::optional<LogicalFile>& defaultFile, engine::Json& table);

/// Replaces the row's content in one statement, once content that is no table has been copied aside, and says whether
/// it did.
bool write(const engine::Json& table, const LogicalFile& file = {});

}  // namespace qb::QBTableToDB

#pragma once

#include <optional>

#include "qbkitlibrary/storage/tables/TableBackend.hpp"

/// Keeps each table as a file of JSON text. Failures go out as error hits.
namespace qb::QBTableToFile {

/// A file to copy a missing table from, among the resources unless it says otherwise.
struct DefaultFile {
    std::string name = "data.txt";
    engine::Directory directory = engine::Directory::resources;
};

/// The table in the file, or null. When there is none, the default file is copied into its place and read.
engine::Json read(const LogicalFile& file = {}, const std::optional<DefaultFile>& defaultFile = {});
/// Reads as a `TableBackend` does.
ReadStatus readInto(const LogicalFile& file, engine::Json& table);
/// Reads as `read` does, into `table`, and tells a blocked read: the default's table is then given but not copied.
ReadStatus readOrDefault(const LogicalFile& file, const std::optional<DefaultFile>& defaultFile, engine::Json& table);
/// The whole text of the file, or nothing.
std::optional<std::string> readContentsOfFile(const LogicalFile& file);

/// Replaces the file in one step, by a side file that has been read back: it holds the old table or the new one.
/// A file that holds no table is first copied aside, and one that cannot be read is left alone. Says whether the file
/// holds the new table.
bool write(const engine::Json& table, const LogicalFile& file = {});

}  // namespace qb::QBTableToFile

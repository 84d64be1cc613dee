#pragma once

#include <functional>
#include <string>

#include "engine/files/Directory.hpp"
#include "qbkitlibrary/storage/records/RecordTable.hpp"
#include "qbkitlibrary/storage/tables/TableBackend.hpp"

/// What the table stores share. Failures go out as error hits.
namespace qb::QBTableToDiskCommon {

enum class Outcome {
    done,
    blocked,  ///< By a lock or an I/O error, which may pass.
    damaged,  ///< The file is no sound database, and never will be again.
};

/// Reads the store's table as `readInto` does. When there is none, its default table is given and, unless the read was
/// blocked, copied. A blocked read is told, as the default's table may then stand in for a stored one.
ReadStatus readOrCopyDefault(const TableBackend& store, const LogicalFile& file,
                             const std::optional<LogicalFile>& defaultFile, engine::Json& table);

/// Opens the class's database in that directory and creates its table when missing.
Outcome open_connection_with_directory(RecordTable& recordClass, engine::Directory directory);
/// Closes the class's database.
void close_connection_with_log(RecordTable& recordClass);

/// Opens, does the work and closes. What the work throws is reported after `failureText`, read as it then stands, so
/// that work of several steps may name the one under way.
Outcome withDatabase(RecordTable& recordClass, engine::Directory directory, const std::string& failureText,
                     const std::function<void()>& work);

/// The same for work that writes. A damaged file would refuse every save from now on, so it is kept under its name
/// followed by "-damaged" and the work is done on a new one. Says whether the work was done.
bool writeToDatabase(RecordTable& recordClass, engine::Directory directory, const std::string& failureText,
                     const std::function<void()>& work);

}  // namespace qb::QBTableToDiskCommon

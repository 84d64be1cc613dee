#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/files/Directory.hpp"
#include "qbkitlibrary/storage/records/RecordTable.hpp"
#include "qbkitlibrary/storage/tables/TableBackend.hpp"

/// What the table stores share. Failures go out as error hits, and why with `noteStoreFailure`.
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

/// The same for work that writes. A damaged file would refuse every save from now on, so it is moved aside with
/// `keepDamagedFile` and the work is done on a new one. Says whether the work was done.
bool writeToDatabase(RecordTable& recordClass, engine::Directory directory, const std::string& failureText,
                     const std::function<void()>& work);

/// Moves a damaged file out of the way of a new one, under a name of its own, and says where, on the console and as an
/// error hit that begins with `module`. Says whether it did; while it has not, the file must not be replaced, and the
/// failure is said in the same way, once on the console until its reason changes, and noted with `noteStoreFailure`.
bool keepDamagedFile(const std::string& module, const std::string& name, engine::Directory directory);
/// To be called before the stored text of a table is written over. Text that is no table may hold all that is left of
/// the player's progress, so it is first copied to a name of its own, and where is said as `keepDamagedFile` says it;
/// text that a copy already holds is not copied again. Says whether the text may now be written over.
bool keepIfDamaged(const std::string& module, const LogicalFile& file, std::string_view text);

}  // namespace qb::QBTableToDiskCommon

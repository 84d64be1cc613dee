#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.hpp"
#include "engine/files/Directory.hpp"

namespace qb {

/// Names one stored table.
struct LogicalFile {
    std::string name = "data.txt";
    engine::Directory directory = engine::Directory::documents;
};

/// How far the answer to a read can be trusted.
enum class ReadStatus {
    complete,  ///< The table is what is stored, or nothing usable is stored.
    blocked,   ///< A lock or an I/O error was in the way, so the stored table may be another.
};

/// A place to keep tables. Both operations report their own failures as error hits, and note why with
/// `noteStoreFailure`, so that whoever could not save can say why.
struct TableBackend {
    /// Sets `table` to the stored table, and leaves it alone when there is none.
    std::function<ReadStatus(const LogicalFile& file, engine::Json& table)> readInto;
    /// Says whether the table is now stored.
    std::function<bool(const engine::Json& table, const LogicalFile& file)> write;
};

}  // namespace qb

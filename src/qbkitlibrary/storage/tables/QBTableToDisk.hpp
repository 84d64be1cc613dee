#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Runtime.hpp"
#include "qbkitlibrary/storage/tables/TableBackend.hpp"

namespace qb {

inline constexpr const char* kTableToFilePath = "qbkitlibrary.QBTableToFile";
inline constexpr const char* kTableToDBPath = "qbkitlibrary.QBTableToDB";

/// Optional. Without it the primary is the database on devices and files in the simulator.
struct QBTableToDiskConfig {
    std::string primary = kTableToDBPath;
    std::vector<std::string> fallback{kTableToFilePath};
    /// Further back ends by path. A path, configured or stored, only ever chooses among these and the built-in two.
    std::map<std::string, TableBackend> backends{};
};

/// Saves and reads whole tables by name. It writes through its primary back end and reads from the one that last wrote,
/// then from the fallbacks, so a change of back end loses nothing. Failures go out as error hits.
class QBTableToDisk {
public:
    QBTableToDisk();

    /// The stored table, or null. When there is none, the default's table is copied into its place.
    engine::Json read(const LogicalFile& file = {}, const std::optional<LogicalFile>& defaultFile = {});
    /// Reads as a `TableBackend` does. An owner whose saves must never replace unread data uses a `StoredTable`.
    ReadStatus readInto(const LogicalFile& file, engine::Json& table);
    /// Reads as `read` does, into `table`, and tells a blocked read: the default's table is then given but not copied.
    ReadStatus readOrDefault(const LogicalFile& file, const std::optional<LogicalFile>& defaultFile,
                             engine::Json& table);

    /// Returns when the table is on the disk or the write has failed, and says which.
    bool write(const engine::Json& data, const LogicalFile& file = {});

private:
    std::optional<std::string> recordedBackend(const LogicalFile& file) const;

    QBTableToDiskConfig config_;
};

inline QBTableToDisk& tableToDisk() { return engine::require<QBTableToDisk>(); }

}  // namespace qb

/*
 * Routes each whole-table read or write to stores looked up by path in one map. A write records
 * the primary's path in the metadata and then hands the table to the primary; a read asks the
 * recorded store, then the primary, then the fallbacks, until one yields a table. The constructor
 * prunes and checks the configuration first, and the later lookups with `at` rely on that.
 */
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

#include <set>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDB.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDiskCommon.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDiskMetadata.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {

QBTableToDisk::QBTableToDisk() {
    if (const auto* provided = findModule<QBTableToDiskConfig>()) {
        config_ = *provided;
    } else if (platform().simulator) {
        config_.primary = kTableToFilePath;
    }
    auto& backends = config_.backends;
    // An entry already configured under one of these two paths stays, as `try_emplace` does not
    // overwrite.
    backends.try_emplace(kTableToFilePath, TableBackend{QBTableToFile::readInto, QBTableToFile::write});
    backends.try_emplace(kTableToDBPath, TableBackend{QBTableToDB::readInto, QBTableToDB::write});
    // Stores without a reader go first, so that the next line also drops the fallbacks that named
    // them. A store without a writer may stay as a fallback, but not as the primary.
    std::erase_if(backends, [](const auto& entry) { return !entry.second.readInto; });
    std::erase_if(config_.fallback, [&](const std::string& path) { return !backends.contains(path); });
    expect(backends.contains(config_.primary) && backends.at(config_.primary).write,
           "QBTableToDisk: invalid primary module");
}

Json QBTableToDisk::read(const LogicalFile& file, const std::optional<LogicalFile>& defaultFile) {
    Json table;
    readOrDefault(file, defaultFile, table);
    return table;
}

ReadStatus QBTableToDisk::readOrDefault(const LogicalFile& file, const std::optional<LogicalFile>& defaultFile,
                                        Json& table) {
    // Bound to this object rather than to one store, so a default may come from whichever store
    // holds it, and its copy is recorded like any other write.
    const TableBackend self{std::bind_front(&QBTableToDisk::readInto, this),
                            std::bind_front(&QBTableToDisk::write, this)};
    return QBTableToDiskCommon::readOrCopyDefault(self, file, defaultFile, table);
}

ReadStatus QBTableToDisk::readInto(const LogicalFile& file, Json& table) {
    if (file.directory == engine::Directory::resources) return QBTableToFile::readInto(file, table);

    Json found;
    ReadStatus status = ReadStatus::complete;
    std::set<std::string> asked;
    // Skips a store once a table is found or its path was already asked. With the database both
    // recorded and primary, it is read once and the file fallback comes next. A blocked status
    // sticks even if a later store has a table, because the blocked one may hold a newer one.
    const auto ask = [&](const std::string& path) {
        if (!found.is_null() || !asked.insert(path).second) return;
        if (config_.backends.at(path).readInto(file, found) == ReadStatus::blocked) status = ReadStatus::blocked;
    };

    if (const auto recorded = recordedBackend(file)) {
        ask(*recorded);
        if (found.is_null()) {
            sendErrorHit(
                fmt::format("QBTableToDisk: read for '{}' failed with saved module '{}'", file.name, *recorded));
        }
    }
    // The record may have been lost or never written, and then the newest table is the primary's.
    ask(config_.primary);
    for (const std::string& path : config_.fallback) ask(path);

    if (!found.is_null()) table = std::move(found);
    return status;
}

bool QBTableToDisk::write(const Json& data, const LogicalFile& file) {
    expect(file.directory != engine::Directory::resources, "Can't write to ResourceDirectory");
    QBTableToDiskMetadata::setUsedModulePath(file, config_.primary);
    return config_.backends.at(config_.primary).write(data, file);
}

std::optional<std::string> QBTableToDisk::recordedBackend(const LogicalFile& file) const {
    auto path = QBTableToDiskMetadata::usedModulePath(file);
    // No record passes through silently. A recorded path that is not in the map is dropped here,
    // since `readInto` looks it up with `at`.
    if (!path || config_.backends.contains(*path)) return path;
    sendErrorHit(fmt::format("QBTableToDiskMetadata: Invalid module for '{}': {}", file.name, *path));
    return std::nullopt;
}

}  // namespace qb

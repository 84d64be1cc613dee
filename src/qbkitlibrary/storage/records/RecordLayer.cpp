/*
 * Owns the record classes by name and the database connections by path.
 */
#include "qbkitlibrary/storage/records/RecordLayer.hpp"

#include "qbkitlibrary/storage/records/RecordTable.hpp"

namespace qb {

void RecordLayer::declare(const std::shared_ptr<RecordTable>& recordClass) {
    const std::string name = recordClass->name();
    // On a duplicate name the first class stays and the check fails.
    engine::expect(classes_.try_emplace(name, recordClass).second, "name conflict for class '{}'", name);
}

RecordTable* RecordLayer::find(const std::string& name) const {
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second.get();
}

// Builds a Database from the path only when none is held; map references stay valid as others are
// added.
Database& RecordLayer::open(const std::string& path) { return connections_.try_emplace(path, path).first->second; }

Database* RecordLayer::connection(const std::string& path) {
    const auto found = connections_.find(path);
    return found == connections_.end() ? nullptr : &found->second;
}

int RecordLayer::close(const std::string& path) {
    // Taking the entry out ends references to it, and the next open connects anew.
    const auto leaving = connections_.extract(path);
    return leaving ? leaving.mapped().close() : Database::ok;
}

}  // namespace qb

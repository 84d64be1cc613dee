/*
 * Lets a manager read, replace or change one JSON object without knowing which of two stores holds
 * it. Each call chooses by whether `filename` is set.
 */
#include "qbkitlibrary/progression/RecordPlace.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {

engine::Json RecordPlace::read() const {
    engine::Json record;
    readInto(record);
    return record;
}

ReadStatus RecordPlace::readInto(engine::Json& record) const {
    ReadStatus status = ReadStatus::complete;
    if (filename) {
        status = tableToDisk().readInto({*filename}, record);
    } else {
        record = settings().readObject(settingsKey);
        if (settings().isProvisional()) status = ReadStatus::blocked;
    }
    // A stored value of another kind is replaced by an empty object, but the status stays as it
    // was: damage does not count as blocked.
    if (!record.is_object()) record = engine::Json::object();
    return status;
}

bool RecordPlace::write(const engine::Json& record) const {
    if (filename) return tableToDisk().write(record, {*filename});
    settings().write(settingsKey, record);
    return true;
}

bool RecordPlace::edit(std::function<void(engine::Json&)> change) const {
    // Both stores run the change through this wrapper, so `change` can rely on getting an object.
    // It owns its copy of `change`, as the settings may run it later.
    const auto changeObject = [change = std::move(change)](engine::Json& record) {
        if (!record.is_object()) record = engine::Json::object();
        change(record);
    };
    if (!filename) {
        settings().update(settingsKey, changeObject);
        return true;
    }
    engine::Json record;
    if (tableToDisk().readInto({*filename}, record) == ReadStatus::blocked) return false;
    changeObject(record);
    return write(record);
}

}  // namespace qb

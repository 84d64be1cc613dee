#include "qbkitlibrary/progression/RecordPlace.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {

engine::Json RecordPlace::read() const {
    const engine::Json record = filename ? tableToDisk().read({*filename}) : settings().readObject(settingsKey);
    return record.is_object() ? record : engine::Json::object();
}

bool RecordPlace::isBlocked() const {
    engine::Json record;
    return filename ? tableToDisk().readInto({*filename}, record) == ReadStatus::blocked : settings().isProvisional();
}

void RecordPlace::write(const engine::Json& record) const {
    if (filename) {
        tableToDisk().write(record, {*filename});
    } else {
        settings().write(settingsKey, record);
    }
}

bool RecordPlace::edit(std::function<void(engine::Json&)> change) const {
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
    write(record);
    return true;
}

}  // namespace qb

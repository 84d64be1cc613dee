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

}  // namespace qb

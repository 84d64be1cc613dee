/*
 * Keeps the memory of all rules in one stored table, a JSON object per rule id, and routes each
 * write through `editRecord`, which saves later rather than at once.
 */
#include "qbkitlibrary/engagement/interactions/QBInteractionUsageData.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {
namespace {

struct UsageDataFile : StoredTable {
    UsageDataFile() : StoredTable("QBInteractionsUsageDataFileName.json") {}

    void editRecord(const std::string& id, std::function<void(Json& record)> change) {
        const auto editTable = [id, change = std::move(change)](Json& records) {
            // A missing or malformed record becomes an empty object first, so `change` can index
            // it by name.
            if (!records[id].is_object()) records[id] = Json::object();
            change(records[id]);
        };
        edit(editTable, Save::later);
    }
};

}  // namespace

QBInteractionUsageData::QBInteractionUsageData(std::string interactionId) : id_(std::move(interactionId)) {
    // The empty change creates the record, which `get` relies on: its `at(id_)` throws for an
    // absent id.
    require<UsageDataFile>().editRecord(id_, [](Json&) {});
}

Json QBInteractionUsageData::get(const std::string& name) const {
    return require<UsageDataFile>().get().at(id_).value(name, Json());
}

void QBInteractionUsageData::set(const std::string& name, const Json& value) {
    change(name, [value](Json& stored) { stored = value; });
}

void QBInteractionUsageData::change(const std::string& name, std::function<void(Json&)> change) {
    require<UsageDataFile>().editRecord(id_, [name, change = std::move(change)](Json& record) {
        // Indexing creates a null entry for a new name, so a change that leaves it null must be
        // followed by the erase.
        change(record[name]);
        if (record[name].is_null()) record.erase(name);
    });
}

}  // namespace qb

/*
 * Answers lookups of named values from the bridge once its container has loaded, and falls back on
 * defaults merged from resource files. The getters for text, numbers and booleans settle on one
 * value per call, while `getTable` gives a view that compares types entry by entry as it is read.
 * The defaults are loaded at the first need and kept in `defaults_`, which the views share.
 */
#include "qbkitlibrary/remote/QBTagsManager.hpp"

#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/tables/Table.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {

namespace {

std::string_view tagTypeName(const Json* value) {
    if (!value) return "nil";
    // Objects and arrays both count as "table", and the JSON library names integers and fractions
    // alike "number", so a remote 2.5 fits a default of 3.
    return value->is_structured() ? "table" : value->type_name();
}

std::shared_ptr<Json> readDefaultTags() {
    auto defaults = std::make_shared<Json>(Json::value_t::object);
    for (const std::string& name : require<QBTagsManagerConfig>().fileList) {
        const Json file = QBTableToFile::read({name, Directory::resources});
        if (file.is_object()) table::merge(*defaults, file);
    }
    return defaults;
}

Json readTypeTested(const std::string& tag, const Json& remoteTable, const Json& defaultTable, const TableKey& key) {
    const Json* remote = table::find(remoteTable, key);
    const Json* byDefault = table::find(defaultTable, key);
    // Without a default, or with false as the default, there is no type to hold the remote value
    // to: it passes as it is, or as null if there is none.
    if (!byDefault || *byDefault == false || tagTypeName(remote) == tagTypeName(byDefault)) {
        return remote ? *remote : Json();
    }
    // A key that the remote table lacks also ends here, with the type "nil", if its default is
    // neither missing nor false.
    sendErrorHit(
        fmt::format("QBTagsManager: GTM table '{}' has value with wrong type in key '{}'. Expected '{}' got '{}'", tag,
                    std::visit([](const auto& name) { return fmt::to_string(name); }, key), tagTypeName(byDefault),
                    tagTypeName(remote)));
    return *byDefault;
}

}  // namespace

std::string QBTagsManager::getString(const std::string& key) {
    const auto remote = bridge_.hasLoaded() ? bridge_.getString(key) : std::nullopt;
    // The default is looked up only when needed, so a missing one goes unnoticed while the remote
    // text is there.
    return remote && !remote->empty() ? *remote : defaultFor(key, "string").get<std::string>();
}

double QBTagsManager::getNumber(const std::string& key) {
    const auto remote = bridge_.hasLoaded() ? bridge_.getNumber(key) : std::nullopt;
    return remote ? *remote : defaultFor(key, "number").get<double>();
}

std::optional<bool> QBTagsManager::getBoolean(const std::string& key) {
    return bridge_.hasLoaded() ? bridge_.getBoolean(key) : defaultFor(key, "boolean").get<bool>();
}

QBTableProxy QBTagsManager::getTable(const std::string& key) {
    const Json& defaultTable = defaultFor(key, "table");
    // Points at one table inside the defaults but shares ownership of the whole document, so a
    // view keeps its table alive.
    const std::shared_ptr<const Json> byDefault(defaults_, &defaultTable);
    const auto remote = getTableWithoutDefault(key);
    // Without a remote table the defaults are compared with themselves, so the types match and no
    // error hit is sent.
    return QBTableProxy(byDefault, [key, byDefault, values = remote ? remote : byDefault](const TableKey& entry) {
        return readTypeTested(key, *values, *byDefault, entry);
    });
}

std::shared_ptr<const Json> QBTagsManager::getTableWithoutDefault(const std::string& key) {
    return bridge_.hasLoaded() ? bridge_.getTable(key) : nullptr;
}

const Json& QBTagsManager::defaultFor(const std::string& key, std::string_view expectedType) {
    if (!defaults_) defaults_ = readDefaultTags();
    const Json* value = table::find(*defaults_, key);
    // A missing default has the type "nil", which no caller expects, so it fails here, ahead of
    // the dereference below.
    expect(tagTypeName(value) == expectedType, "Default value for '{}' with wrong type. Expected '{}', got '{}'", key,
           expectedType, tagTypeName(value));
    return *value;
}

}  // namespace qb

#include "qbkitlibrary/storage/BuildSettings.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb {
namespace {

using LoadedBuildSettings = std::optional<QBBuildSettingsInfo>;

std::optional<std::string> buildField(const Json& record, const char* name) {
    const auto field = record.find(name);
    if (field == record.end()) return std::nullopt;
    if (field->is_string()) return field->get<std::string>();
    return field->is_number() ? std::optional(field->dump()) : std::nullopt;
}

QBBuildSettingsInfo buildSettingsFrom(const Json& record) {
    return {.appName = buildField(record, "appName").value_or(""),
            .bundleId = buildField(record, "bundleId").value_or(""),
            .version = buildField(record, "version").value_or(""),
            .versionCode = toNumber(buildField(record, "versionCode").value_or("")),
            .buildName = buildField(record, "buildName"),
            .parseEnvironment = buildField(record, "parseEnvironment")};
}

}  // namespace

const std::optional<QBBuildSettingsInfo>& buildSettings() {
    if (const auto* loaded = findModule<LoadedBuildSettings>()) return *loaded;
    // The module exists before it is filled, as whoever hears of a bad file may ask for the version.
    auto& loaded = require<LoadedBuildSettings>();
    const Json record = QBTableToFile::read({"QBBuildSettings.json", Directory::resources});
    if (!record.is_null()) loaded = buildSettingsFrom(record);
    return loaded;
}

}  // namespace qb

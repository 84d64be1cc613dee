/*
 * Flattens the nested sections of the settings files into one map of dotted keys on first use, and
 * answers later lookups from that map.
 */
#include "qbkitlibrary/core/HostSettings.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/JsonFile.hpp"

namespace qb {
namespace {

constexpr std::string_view kHostSettingsFile = "Settings.json";

// Recursion is bounded by the nesting limit in `readJsonObject`. A file that gave null has no
// items, so it adds nothing.
void collectHostSettings(const Json& section, const std::string& prefix, HostSettings& settings) {
    for (const auto& [name, value] : section.items()) {
        if (value.is_object()) {
            collectHostSettings(value, prefix + name + ".", settings);
        } else if (value.is_string()) {
            settings.values[prefix + name] = value.get<std::string>();
        } else {
            // Names the key but not the value, which could be a secret.
            sendErrorHit(fmt::format("HostSettings: {}{} is not a text", prefix, name));
        }
    }
}

const HostSettings& loadedHostSettings() {
    if (const auto* settings = findModule<HostSettings>()) return *settings;
    // The module exists before it is filled, as whoever hears of a bad file may ask for a setting.
    auto& settings = require<HostSettings>();
    // The order matters: documents come second, so their values overwrite equal keys, while keys
    // found only in the resources stay.
    for (const Directory directory : {Directory::resources, Directory::documents}) {
        collectHostSettings(readJsonObject("HostSettings", kHostSettingsFile, directory), "", settings);
    }
    return settings;
}

}  // namespace

std::string hostSetting(const std::string& key) {
    const auto& values = loadedHostSettings().values;
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

}  // namespace qb

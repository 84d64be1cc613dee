#pragma once

#include <map>
#include <string>

namespace qb {

/// The hosts, identifiers and keys of "Settings.json": those in the resources, under those in the documents folder.
struct HostSettings {
    /// By dotted key: "analytics.url" is the entry "url" of the section "analytics".
    std::map<std::string, std::string> values;
};

/// The setting under a dotted key. It is empty unless someone has set it, and an empty host means "make no request".
/// Some settings are secrets: never print one.
std::string hostSetting(const std::string& key);

}  // namespace qb

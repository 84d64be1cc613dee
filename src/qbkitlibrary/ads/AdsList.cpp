/*
 * Reads the ads list from JSON into plain structs. parse decodes the text and passes the sections
 * to the readers, which go down from configs, networks and screens to single members. Absent
 * values take defaults, while a value of the wrong kind throws from whatever depth it lies at.
 * parse catches that in one place and gives up the whole list.
 */
#include "qbkitlibrary/ads/AdsList.hpp"

#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {
namespace {

// These names serve twice: as entries of a network's "type" list and as prefixes of its setting
// keys, such as "bannerWeight".
constexpr std::pair<AdType, const char*> adTypeNames[] = {
    {AdType::banner, "banner"},       {AdType::interstitial, "interstitial"},
    {AdType::moreGames, "moreGames"}, {AdType::incentivizedInterstitial, "incentivizedInterstitial"},
    {AdType::native, "native"},
};

// The readers below throw a JSON error for a value of the wrong kind.

template <class Value>
std::optional<Value> optionalMember(const Json& record, const std::string& key) {
    // A null member counts as absent, so it gets the default and not an error.
    const Json& member = memberOf(record, key);
    return member.is_null() ? std::nullopt : std::optional(member.get<Value>());
}

/// Some JSON writers cannot tell an empty object from an empty array.
Json checkedObject(const Json& value) {
    // Null and [] become {}. An array with items, a number or a string throws, because get checks
    // the kind.
    return value.is_null() || value == Json::array() ? Json::object() : Json(value.get<Json::object_t>());
}

// Keeps an absent section apart from an empty one: {} and [] both count as present, which is
// enough to switch a feature on in readConfigs.
std::optional<Json> optionalSection(const Json& record, const std::string& key) {
    const Json& member = memberOf(record, key);
    return member.is_null() ? std::nullopt : std::optional(checkedObject(member));
}

Json::array_t itemsOf(const Json& record, const std::string& key) {
    return optionalMember<Json::array_t>(record, key).value_or(Json::array_t{});
}

NetworkSettings readNetworkSettings(const Json& entry, const std::string& typeName) {
    return {.weight = optionalMember<double>(entry, typeName + "Weight"),
            .backfillPriority = optionalMember<double>(entry, typeName + "BackfillPriority")};
}

NetworkInfo readNetwork(const Json& entry) {
    NetworkInfo info;
    info.name = optionalMember<std::string>(entry, "name").value_or("");
    // A network has to be enabled expressly; an entry that says nothing stays off.
    info.enabled = optionalMember<bool>(entry, "enabled").value_or(false);
    info.networkParams = checkedObject(memberOf(entry, "networkParams"));
    info.weight = optionalMember<double>(entry, "weight");

    std::set<std::string> named;
    // Collected as a set, so duplicates do no harm. A name that neither loop below knows is
    // dropped without an error.
    for (const Json& type : itemsOf(entry, "type")) named.insert(type.get<std::string>());
    for (const auto& [type, name] : adTypeNames) {
        if (named.contains(name)) info.types.insert(type);
        // Filled for each ad type, even one that the network does not list, so a found entry may
        // have both values empty.
        info.settings[type] = readNetworkSettings(entry, name);
    }
    for (const char* name : {"alert", "sound"}) {
        if (named.contains(name)) info.printedTypes.insert(name);
    }
    return info;
}

ScreenNetwork readScreenNetwork(const Json& item, const std::string& typeName) {
    // An item is either a bare name or an object. "a" gives a name without settings; {"name": "a",
    // "interstitialWeight": 2} also gives weight 2 when typeName is "interstitial".
    if (!item.is_object()) return {.name = item.get<std::string>()};
    return {.name = optionalMember<std::string>(item, "name").value_or(""),
            .settings = readNetworkSettings(item, typeName)};
}

ScreenInfo readScreen(const Json& entry, const std::string& typeName) {
    ScreenInfo info{.prob = optionalMember<double>(entry, "prob").value_or(1),
                    .initialLoadPriority = optionalMember<double>(entry, "initialLoadPriority"),
                    .ignoreCutOff = optionalMember<bool>(entry, "ignoreCutOff").value_or(false)};
    if (const auto items = optionalMember<Json::array_t>(entry, "networks")) {
        // Created before the loop, so that an empty list stays different from no list at all.
        info.networks.emplace();
        for (const Json& item : *items) info.networks->push_back(readScreenNetwork(item, typeName));
    }
    return info;
}

std::optional<ScreenInfos> readScreens(const std::optional<Json>& section, const std::string& typeName) {
    if (!section) return std::nullopt;
    ScreenInfos screens;
    // An entry that is null or [] still makes a screen, with probability 1 and no list of
    // networks.
    for (const auto& [tag, entry] : section->items()) screens[tag] = readScreen(checkedObject(entry), typeName);
    return screens;
}

// Writes only when the key is there, so the field's own default survives otherwise. The number is
// taken in the unit of the field's type: a "cyclingPeriod" of 45 replaces the 30 seconds by 45
// seconds.
template <class Duration>
void readDuration(const Json& section, const std::string& key, Duration& duration) {
    if (const auto count = optionalMember<double>(section, key)) duration = Duration(*count);
}

AdsList::Configs readConfigs(const Json& sections) {
    AdsList::Configs configs;
    configs.debug = optionalMember<bool>(sections, "debug").value_or(false);
    if (const auto section = optionalSection(sections, "banner")) {
        // The emplace creates the config with its defaults before the key is read, so a section
        // without that key is still present in the result.
        readDuration(*section, "cyclingPeriod", configs.banner.emplace().cyclingPeriod);
    }
    if (const auto section = optionalSection(sections, "interstitial")) {
        readDuration(*section, "cutOffTimer", configs.interstitial.emplace().cutOffTimer);
        configs.interstitial->showAfterCalls = optionalMember<double>(*section, "showAfterCalls").value_or(0);
    }
    configs.hasIncentivizedInterstitial = optionalSection(sections, "incentivizedInterstitial").has_value();
    if (const auto section = optionalSection(sections, "moreGames")) {
        readDuration(*section, "delayCacheFor", configs.moreGames.emplace().delayCacheFor);
        configs.moreGames->cache = optionalMember<bool>(*section, "cache").value_or(false);
    }
    configs.hasNative = optionalSection(sections, "native").has_value();
    return configs;
}

}  // namespace

std::optional<AdsList> AdsList::parse(std::string_view text) {
    const Json document = decodeJson(text);
    if (!document.is_object()) return std::nullopt;
    // Only type errors mean a rejected list; another exception goes on to the caller. The list is
    // local to the block, so a half-filled one is never returned.
    try {
        AdsList list;
        list.configs = readConfigs(checkedObject(memberOf(document, "configs")));
        for (const Json& entry : itemsOf(document, "networks")) {
            list.networks.push_back(readNetwork(checkedObject(entry)));
        }
        const Json types = checkedObject(memberOf(document, "types"));
        // The section's key is plural, but the setting keys inside it start with the singular, as
        // in "interstitialWeight".
        list.interstitials = readScreens(optionalSection(types, "interstitials"), "interstitial");
        list.native = readScreens(optionalSection(types, "native"), "native");
        return list;
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

}  // namespace qb

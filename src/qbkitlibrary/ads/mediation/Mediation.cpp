/*
 * Keeps the networks loaded for one ad type and answers which of them may be used on a screen.
 * addNetwork filters an entry of the ads list, has NetworkLoader supply the object, initialises it
 * and stores it in loaded_. The weight queries and newOrdering work on that map alone, so networks
 * have to be added before they are called. The pointers in the map are not owned here.
 */
#include "qbkitlibrary/ads/mediation/Mediation.hpp"

#include <algorithm>

#include "qbkitlibrary/ads/mediation/NetworkLoader.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/core/math/RandomDraws.hpp"

namespace qb {
namespace {

constexpr NetworkSettings debugNetworkSettings{.weight = 100, .backfillPriority = 1};

}  // namespace

void Mediation::addNetwork(const NetworkInfo& info) {
    // In debug mode either every entry is turned away, because the bare debug network stands in
    // for the list, or only the debug network's own entry passes.
    if (debugMode_ && (rules_.debugModeIgnoresList || info.name != rules_.debugNetwork)) return;
    if (!info.enabled || !NetworkLoader::isNetworkOfType(info.name, rules_.type)) return;

    // An empty result of safeCall and a null network both end in the warning, and loaded_ stays as
    // it was.
    if (AdNetwork* network = safeCall([&] { return initNetwork(info); }).value_or(nullptr)) {
        loaded_[info.name] = network;
    } else {
        print("QBAds :: Warning :: Network '{}': Couldn't load module or failed to initialize.", info.name);
    }
}

AdNetwork* Mediation::initNetwork(const NetworkInfo& info) {
    AdNetwork* network = require<NetworkLoader>().getInstance(info.name);
    if (!network) return nullptr;
    const bool isReady = network->init(info.networkParams, networkCallbacks());

    NetworkSettings settings = info.settings.contains(rules_.type) ? info.settings.at(rules_.type) : NetworkSettings{};
    // The weight is the first one found among the entry's setting for this type, the type's
    // default, the entry's general weight and 0. With a type default of 1, an entry that has only
    // a general weight of 5 gets 1.
    if (!settings.weight) settings.weight = rules_.defaults.weight.value_or(info.weight.value_or(0));
    if (!settings.backfillPriority) settings.backfillPriority = rules_.defaults.backfillPriority;
    network->addConfiguration(rules_.type, settings);
    // A native network is kept even when init returns false; for other types that counts as a
    // failed load.
    return isReady || rules_.type == AdType::native ? network : nullptr;
}

void Mediation::setDebugMode(bool enabled) {
    if (rules_.debugNetwork.empty()) return;
    if (enabled && rules_.debugModeIgnoresList) {
        // Bypasses addNetwork, which would turn the debug network away too if debug mode were
        // already on.
        loadBareDebugNetwork();
    } else if (enabled && !findNetwork(rules_.debugNetwork)) {
        addNetwork({.name = rules_.debugNetwork, .enabled = true, .settings = {{rules_.type, debugNetworkSettings}}});
    }
    // Leaving debug mode unloads nothing: the debug network stays in loaded_ with its weight.
    debugMode_ = enabled;
}

void Mediation::loadBareDebugNetwork() {
    AdNetwork* network = require<NetworkLoader>().getInstance(rules_.debugNetwork);
    network->init(Json::object(), {});
    network->addConfiguration(rules_.type, debugNetworkSettings);
    loaded_[rules_.debugNetwork] = network;
}

AdNetwork* Mediation::findNetwork(const std::string& key) const {
    const auto found = loaded_.find(key);
    return found == loaded_.end() ? nullptr : found->second;
}

double Mediation::weightOf(const std::string& key, const std::string& screenTag) const {
    // The key must be a loaded one, since at() throws otherwise. The callers here take their keys
    // from loaded_.
    return loaded_.at(key)->getConfigurationField(rules_.type, screenTag, &NetworkSettings::weight).value_or(0);
}

std::vector<std::string> Mediation::weightedNetworks(const std::string& screenTag) const {
    std::vector<std::string> keys;
    for (const auto& [key, network] : loaded_) {
        if (weightOf(key, screenTag) > 0) keys.push_back(key);
    }
    return keys;
}

std::string Mediation::drawNetwork(const std::string& screenTag) const {
    std::vector<Weighted<std::string>> candidates;
    for (const std::string& key : weightedNetworks(screenTag)) candidates.push_back({key, weightOf(key, screenTag)});
    return drawNumberFromDistribution(candidates).value_or("");
}

NetworkOrdering Mediation::newOrdering(const std::string& screenTag, std::vector<ScreenNetwork> networks) const {
    // Joins the screen's networks without settings of its own, so it uses those it was configured
    // with when it was loaded.
    if (debugMode_) networks.push_back({.name = rules_.debugNetwork});
    NetworkList list;
    for (const auto& [key, settings] : networks) {
        AdNetwork* network = findNetwork(key);
        if (!network) continue;
        // Has to come before the ordering is built, because its constructor sorts by these
        // settings.
        if (settings) network->addExtraConfiguration(rules_.type, screenTag, *settings);
        // Compares objects and not keys, as two keys can lead to one network: "mopub" and
        // "mopub-2" give a single place in the list, though the settings of both are applied.
        if (std::ranges::find(list, network) == list.end()) list.push_back(network);
    }
    return {rules_.type, screenTag, std::move(list)};
}

}  // namespace qb

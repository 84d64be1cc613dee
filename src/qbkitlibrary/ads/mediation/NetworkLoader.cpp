/*
 * Maps network keys to network objects and creates each object at its first use. A table gives for
 * each known name the ad types it serves and the function that builds it. getInstance strips the
 * instance suffix, looks the name up, builds the object if needed and remembers it under the exact
 * key. The loader owns the objects and never removes one, so the raw pointers it hands out last as
 * long as it does.
 */
#include "qbkitlibrary/ads/mediation/NetworkLoader.hpp"

#include <algorithm>

#include "qbkitlibrary/ads/debug/DebugNetworks.hpp"
#include "qbkitlibrary/ads/networks/QBChartboost.hpp"
#include "qbkitlibrary/ads/networks/QBLeadbolt.hpp"
#include "qbkitlibrary/ads/networks/QBPubNative.hpp"
#include "qbkitlibrary/ads/networks/QBVungle.hpp"
#include "qbkitlibrary/ads/networks/WPAdPlugins.hpp"
#include "qbkitlibrary/natives/NativePlugin.hpp"

namespace qb {
namespace {

using LoadedNetwork = std::unique_ptr<AdNetwork>;

// Ignores the key, but takes it so that it fits the table's function pointer.
template <class Network>
LoadedNetwork loadNetwork(std::string_view) {
    return std::make_unique<Network>();
}

// The key must be the table's own name without a suffix, since the traits and the plug-in's name
// are looked up by it.
template <class Bridge = AdBridge>
LoadedNetwork loadBridge(std::string_view key) {
    const BridgeTraits& traits = bridgeTraits(key);
    return std::make_unique<Bridge>(traits, takePlugin<AdPlugin>(traits.pluginName));
}

/// A network whose plug-in comes with the engine cannot even be loaded without it.
LoadedNetwork loadEnginePluginBridge(std::string_view key) {
    // A null result is not remembered by getInstance, so a later call looks for the plug-in again.
    return findPlugin<AdPlugin>(bridgeTraits(key).pluginName) ? loadBridge(key) : nullptr;
}

/// Looks for the factory of AdX's plug-ins, once for all instances.
struct QBAdX {
    AdPluginFactory* factory = takePlugin<AdPluginFactory>(bridgeTraits("adx").pluginName);
};

LoadedNetwork loadAdXInstance(std::string_view key) {
    AdPluginFactory* factory = require<QBAdX>().factory;
    // Each call asks the factory for a further instance. Without a factory the network is still
    // created, with a null plug-in.
    return std::make_unique<AdBridge>(bridgeTraits(key),
                                      factory ? findPlugin<AdPlugin>(factory->newInstance()) : nullptr);
}

struct KnownNetwork {
    std::string_view key;
    std::set<AdType> types;
    // An entry that names no function gets the plain bridge.
    LoadedNetwork (*load)(std::string_view key) = loadBridge<>;
    // When set, each distinct key gets an object of its own; otherwise all suffixes lead to the
    // same one.
    bool hasInstances = false;
};

const std::vector<KnownNetwork>& knownNetworks() {
    using enum AdType;
    // Built once and never changed, so pointers to its entries stay valid. "leadbolt" and
    // "adcolony" list no types: getInstance knows them, but isNetworkOfType is false for every
    // type, and so addNetwork turns them down.
    static const std::vector<KnownNetwork> networks{
        {"dummyBanner", {banner}, loadNetwork<QBDummyBanner>},
        {"dummyInterstitial", {interstitial}, loadNetwork<QBDummyInterstitial>},
        {"dummyIncentivizedInterstitial", {incentivizedInterstitial}, loadNetwork<QBDummyIncentivizedInterstitial>},
        {"chartboost", {interstitial, incentivizedInterstitial, moreGames}, loadBridge<QBChartboost>},
        {"playhaven", {interstitial}, loadBridge<PerScreenBridge>},
        {"mopub", {banner, interstitial}},
        {"vungle", {interstitial, incentivizedInterstitial}, loadBridge<QBVungle>},
        {"mmedia", {banner, interstitial}},
        {"smaato", {banner, interstitial}},
        {"applovin", {interstitial, incentivizedInterstitial}},
        {"inmobi", {banner, interstitial}},
        {.key = "adx", .types = {banner, interstitial}, .load = loadAdXInstance, .hasInstances = true},
        {"mobilecore", {interstitial}},
        {"startapp", {banner, interstitial}},
        {"amazon", {banner}},
        {"leadbolt", {}, loadNetwork<QBLeadbolt>},
        {"vmax", {banner, interstitial}},
        {"adcolony", {}},
        {"pubnative", {native}, loadNetwork<QBPubNative>},
        {"supersonic", {interstitial, incentivizedInterstitial}, loadEnginePluginBridge},
    };
    return networks;
}

std::string_view withoutInstanceSuffix(std::string_view key) {
    // Finds the last character that is not a digit. In "adx-2" it is the dash at index 3 with a
    // digit after it, which leaves "adx". "adx-" and "adx2" stay whole, and "adx-1-2" loses only
    // its last suffix, giving "adx-1", which is unknown.
    const auto dash = key.find_last_not_of("0123456789");
    const bool hasSuffix = dash != std::string_view::npos && key[dash] == '-' && dash + 1 < key.size();
    return hasSuffix ? key.substr(0, dash) : key;
}

const KnownNetwork* findKnownNetwork(std::string_view key) {
    const auto found = std::ranges::find(knownNetworks(), withoutInstanceSuffix(key), &KnownNetwork::key);
    return found == knownNetworks().end() ? nullptr : &*found;
}

}  // namespace

// Done here so that the plug-ins are installed before getInstance can be called on this loader.
NetworkLoader::NetworkLoader() { installWPAdPlugins(); }

bool NetworkLoader::networkExists(std::string_view key) { return findKnownNetwork(key) != nullptr; }

bool NetworkLoader::isNetworkOfType(std::string_view key, AdType type) {
    const KnownNetwork* known = findKnownNetwork(key);
    return known && known->types.contains(type);
}

AdNetwork* NetworkLoader::getInstance(const std::string& key) {
    // Looks for the exact key. A second key of a shared network misses here once and then finds
    // the existing object in instances_.
    if (const auto cached = byKey_.find(key); cached != byKey_.end()) return cached->second;
    const KnownNetwork* known = findKnownNetwork(key);
    if (!known) return nullptr;

    // "mopub" and "mopub-2" share the slot "mopub", while "adx-1" and "adx-2" have one each. The
    // slot is created empty and stays empty when loading fails, so the next call tries again.
    auto& network = instances_[known->hasInstances ? key : std::string(known->key)];
    if (!network) network = known->load(known->key);
    if (!network) return nullptr;
    // A shared network carries the key that was most recently asked for the first time.
    network->name = key;
    return byKey_[key] = network.get();
}

void NetworkLoader::addExtraConfigurationToNetwork(const std::string& key, const std::string& screenTag,
                                                   const Json& settings) {
    // Loads the network if that has not happened yet; for an unknown key nothing is stored.
    if (AdNetwork* network = getInstance(key)) network->extraConfig[screenTag].update(settings);
}

}  // namespace qb

#pragma once

#include "qbkitlibrary/ads/AdNetwork.hpp"

namespace qb {

/// Finds the networks that the ads list names, and keeps them for the run. A key is a network's name, such as "adx",
/// with or without one instance suffix, as in "adx-2".
class NetworkLoader {
public:
    NetworkLoader();

    static bool networkExists(std::string_view key);
    /// Whether the mediation of that ad type may use the network.
    static bool isNetworkOfType(std::string_view key, AdType type);

    /// The network, loaded at first use; null when it is unknown or cannot be loaded. Its keys share one object,
    /// unless it can run several instances.
    AdNetwork* getInstance(const std::string& key);

    /// Copies the members of `settings` into the network's `extraConfig` for that screen.
    void addExtraConfigurationToNetwork(const std::string& key, const std::string& screenTag, const Json& settings);

private:
    std::map<std::string, std::unique_ptr<AdNetwork>> instances_;
    std::map<std::string, AdNetwork*> byKey_;
};

}  // namespace qb

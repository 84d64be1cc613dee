#pragma once

#include "qbkitlibrary/ads/AdNetwork.hpp"

namespace qb {

using NetworkList = std::vector<AdNetwork*>;

/// The order in which the networks of one ad type are tried for one screen: one drawn by weight, then the backfill
/// networks by ascending priority.
class NetworkOrdering {
public:
    NetworkOrdering(AdType networkType, std::string screenName, NetworkList networks);

    /// A network's setting for this ad type and screen.
    std::optional<double> getNetworkField(const AdNetwork& network, AdNetwork::SettingsField field) const {
        return network.getConfigurationField(networkType_, screenName_, field);
    }

    /// Draws anew.
    const NetworkList& generateNewOrderedNetworkList();
    /// The outcome of the last draw; draws if there has been none.
    const NetworkList& getOrderedNetworkList();

    bool hasNetwork(const AdNetwork& network) const;

private:
    AdType networkType_;
    std::string screenName_;
    NetworkList networks_;
    std::optional<NetworkList> lastOrderedNetworkList_;
};

}  // namespace qb

/*
 * Turns a screen's networks into the order in which they are tried. The constructor sorts them
 * once by backfill priority; each draw then puts one weighted network in front and lets the others
 * follow in that sorted order.
 */
#include "qbkitlibrary/ads/mediation/NetworkOrdering.hpp"

#include <algorithm>
#include <limits>

#include "qbkitlibrary/core/math/RandomDraws.hpp"

namespace qb {

NetworkOrdering::NetworkOrdering(AdType networkType, std::string screenName, NetworkList networks)
    : networkType_(networkType), screenName_(std::move(screenName)), networks_(std::move(networks)) {
    // A network without a priority goes last, and equal priorities keep the order they were given
    // in. Priorities that change later do not move a network.
    std::ranges::stable_sort(networks_, {}, [this](const AdNetwork* network) {
        return getNetworkField(*network, &NetworkSettings::backfillPriority)
            .value_or(std::numeric_limits<double>::infinity());
    });
}

const NetworkList& NetworkOrdering::generateNewOrderedNetworkList() {
    std::vector<Weighted<AdNetwork*>> candidates;
    for (AdNetwork* network : networks_) {
        const double weight = getNetworkField(*network, &NetworkSettings::weight).value_or(0);
        if (weight > 0) candidates.push_back({network, weight});
    }
    // Null when no network has weight above 0; the list then consists of backfill networks only.
    AdNetwork* first = drawNumberFromDistribution(candidates).value_or(nullptr);

    // Discards the previous draw, so a caller that still needs the old order must have copied it.
    NetworkList& list = lastOrderedNetworkList_.emplace();
    if (first) list.push_back(first);
    for (AdNetwork* network : networks_) {
        // A missing priority counts as 0 here and excludes the network. Take A with weight 3 and
        // priority 2, B with priority 1, and C with neither: A is drawn, B follows, and C is left
        // out.
        const double priority = getNetworkField(*network, &NetworkSettings::backfillPriority).value_or(0);
        if (network != first && priority > 0) list.push_back(network);
    }
    return list;
}

const NetworkList& NetworkOrdering::getOrderedNetworkList() {
    return lastOrderedNetworkList_ ? *lastOrderedNetworkList_ : generateNewOrderedNetworkList();
}

bool NetworkOrdering::hasNetwork(const AdNetwork& network) const {
    return std::ranges::find(networks_, &network) != networks_.end();
}

}  // namespace qb

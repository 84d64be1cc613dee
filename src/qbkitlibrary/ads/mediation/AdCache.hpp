#pragma once

#include <algorithm>

#include "qbkitlibrary/ads/mediation/NetworkOrdering.hpp"

namespace qb {

/// The ads that are ready for one screen, and the order of the networks that serve it.
struct AdCache {
    explicit AdCache(NetworkOrdering networks) : ordering(std::move(networks)) {}

    NetworkOrdering ordering;
    std::vector<AdRef> ads;
    bool hasCache = true;  ///< Without one the screen holds no ads.

    /// Holds an ad, once.
    void add(const AdRef& ad) {
        if (std::ranges::find(ads, ad) == ads.end()) ads.push_back(ad);
    }

    /// Lets go of an ad, and says whether it held it.
    bool remove(const AdRef& ad) { return std::erase(ads, ad) > 0; }

    /// The ad of the foremost network of the last draw that has one, or null. Of several it is the newest, for a
    /// network can no longer show an ad that it has replaced.
    AdRef best() {
        for (const AdNetwork* network : ordering.getOrderedNetworkList()) {
            const auto found = std::ranges::find(ads.rbegin(), ads.rend(), network, &Ad::network);
            if (found != ads.rend()) return *found;
        }
        return nullptr;
    }
};

/// A cache for each screen tag; `Screen` is an `AdCache` with what an ad type adds to it.
template <std::derived_from<AdCache> Screen>
struct ScreenCaches {
    std::map<std::string, Screen> byTag;

    /// The screen, or null.
    Screen* find(const std::string& tag) {
        const auto found = byTag.find(tag);
        return found == byTag.end() ? nullptr : &found->second;
    }

    /// Gives a screen its networks and makes its first draw. It keeps the ads that it has.
    Screen& configure(const std::string& tag, const NetworkOrdering& ordering) {
        Screen& screen = byTag.try_emplace(tag, ordering).first->second;
        screen.ordering = ordering;
        screen.ordering.generateNewOrderedNetworkList();
        return screen;
    }

    /// Files an ad under the screen that it is bound to, or else under every screen that its network serves, where
    /// they have a cache.
    void add(const AdRef& ad) {
        for (auto& [tag, screen] : byTag) {
            if (!screen.hasCache) continue;
            if (ad->screen ? ad->screen == tag : screen.ordering.hasNetwork(*ad->network)) screen.add(ad);
        }
    }

    /// Takes an ad out of every cache.
    void remove(const AdRef& ad) {
        for (auto& [tag, screen] : byTag) screen.remove(ad);
    }
};

}  // namespace qb

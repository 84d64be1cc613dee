#pragma once

#include "qbkitlibrary/ads/mediation/AdCache.hpp"
#include "qbkitlibrary/ads/mediation/Mediation.hpp"

namespace qb {

/// Keeps native ads ready for the screens that the ads list names; the screens fill their caches side by side.
class QBNativeAd : public Mediation {
public:
    /// In a caching pass the next network joins a silent one after the first time, and each is given up after the
    /// second.
    static constexpr Millis kTimeToTryNext = 5s;
    static constexpr Millis kPrepareTimeLimit = 15s;

    QBNativeAd();

    /// The ads list's section for this type has no keys yet.
    void setConfiguration() {}
    /// Configures the screens, after the networks have been added, and starts caching.
    void addScreensInfo(const ScreenInfos& screenInfos);

    /// The view of the best ready ad, or null. Either way the screen's cache is filled again.
    Ref<NativeAdView> createNative(const std::string& screenTag, const Json& params);

private:
    struct Screen : AdCache {
        using AdCache::AdCache;

        bool isFilling = false;
    };

    Screen* findScreenOrWarn(const std::string& tag);
    void cacheScreen(const std::string& tag);

    ScreenCaches<Screen> screens_;
};

}  // namespace qb

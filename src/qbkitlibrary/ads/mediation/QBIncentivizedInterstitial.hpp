#pragma once

#include "qbkitlibrary/ads/mediation/AdCache.hpp"
#include "qbkitlibrary/ads/mediation/Mediation.hpp"

namespace qb {

/// Keeps rewarded videos ready, in one cache for all screens, and tells whether the player watched one to its end.
class QBIncentivizedInterstitial : public Mediation {
public:
    static constexpr const char* kDebugNetwork = "dummyIncentivizedInterstitial";
    /// Videos are large: the next network joins a silent one only after the first time, and each is given up after
    /// the second.
    static constexpr Millis kTimeToTryNext = 30s;
    static constexpr Millis kPrepareTimeLimit = 240s;

    QBIncentivizedInterstitial();

    /// The ads list's section for this type has no keys yet.
    void setConfiguration() { print("Nothing for now"); }
    /// Orders the networks that have been added, and starts caching.
    void setup();

    /// Whether a video is ready; when none is, one starts loading.
    bool hasOfferAvailable() { return cache_ && hasAdReady(); }
    /// Shows a video. While another ad is on screen it answers false; without a ready video it never answers.
    void showIncentivizedInterstitial(const RewardAnswer& userCallback);
    bool isOnScreen() const { return hasTimer("videoOnScreen"); }

private:
    AdCallbacks networkCallbacks() override;
    AdRef hasAdReady();
    void fillCache();
    void display(const AdRef& ad, const RewardAnswer& userCallback);
    bool removeFromCache(const AdRef& ad);

    std::optional<AdCache> cache_;
    bool isLoading_ = false;
};

}  // namespace qb

/*
 * Keeps a stock of rewarded ads and shows them on request. setup builds the cache from the
 * networks loaded so far, so it must follow addNetwork. fillCache runs a caching pass that adds
 * ads to the cache, and showing or losing an ad leads to a refill. isLoading_ and the on-screen
 * check keep fills from starting at the wrong time.
 */
#include "qbkitlibrary/ads/mediation/QBIncentivizedInterstitial.hpp"

#include "qbkitlibrary/ads/mediation/CachingPass.hpp"
#include "qbkitlibrary/ads/mediation/QBInterstitial.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {
namespace {

/// A network that never reports the end of its video must not block advertising for good.
constexpr Millis kTimeToAutocancelVideoOnScreen = 60s;

}  // namespace

QBIncentivizedInterstitial::QBIncentivizedInterstitial()
    : Mediation({.type = AdType::incentivizedInterstitial,
                 .possibleNetworks = {"dummyIncentivizedInterstitial", "vungle", "applovin", "chartboost", "adcolony",
                                      "supersonic"},
                 .debugNetwork = kDebugNetwork}) {}

AdCallbacks QBIncentivizedInterstitial::networkCallbacks() {
    return {.invalidateIncentivizedInterstitial = [this](const AdRef& ad) {
        // Refills only if the ad was in the cache; an ad already taken out for display causes no
        // new pass here.
        if (removeFromCache(ad)) fillCache();
    }};
}

void QBIncentivizedInterstitial::setup() {
    std::vector<ScreenNetwork> networks;
    for (const auto& [key, network] : loadedNetworks()) networks.push_back({.name = key});
    // The ordering holds the networks loaded at this moment, so one that is added later is not
    // asked until setup runs again. The cache must exist before fillCache, which uses it
    // unchecked.
    cache_.emplace(newOrdering("IncentivizedScreen", networks));
    fillCache();
}

void QBIncentivizedInterstitial::fillCache() {
    if (isLoading_ || isOnScreen()) return;
    // Runs after onPrepared, so a listener to the loaded notification finds the ad in the cache.
    const auto onComplete = [this](bool success) {
        isLoading_ = false;
        if (success) notifications().notify(kQBAdsIncentivizedInterstitialLoaded);
    };
    // The answers come on later ticks, so onComplete cannot clear the flag before this assignment.
    // Every outcome is reported because a success may follow a failure: if slow A is joined by B
    // and B fails, A's later ad still sends the notification.
    isLoading_ = startCachingPass(*this, cache_->ordering,
                                  {.timeToTryNext = kTimeToTryNext,
                                   .prepareTimeLimit = kPrepareTimeLimit,
                                   .reports = CachingPass::Reports::every,
                                   .prepare = &AdNetwork::prepareIncentivizedInterstitial,
                                   .onPrepared = [this](const AdRef& ad) { cache_->add(ad); },
                                   .onComplete = onComplete});
    // No report follows when the draw is empty, and the flag stays false, so a later call can try
    // again.
    if (!isLoading_) print("QBAds :: WARNING :: No networks configured for incentivizedInterstitial");
}

AdRef QBIncentivizedInterstitial::hasAdReady() {
    AdRef ad = cache_->best();
    // Requires setup to have run. An empty cache starts a pass, but this call still returns null,
    // as the new ad arrives later.
    if (!ad) fillCache();
    return ad;
}

void QBIncentivizedInterstitial::showIncentivizedInterstitial(const RewardAnswer& userCallback) {
    // Neither kind of full-screen ad may cover the other. The test for the cache has to precede
    // hasAdReady, which uses it unchecked.
    if (isOnScreen() || require<QBInterstitial>().isOnScreen()) {
        print("QBAds :: WARNING :: {} currently on screen, ignoring call",
              isOnScreen() ? "Incentivized interstitial" : "Interstitial");
        // Answers after this call has returned, so the caller's callback does not run inside its
        // own request.
        startTimer(10ms, [userCallback] { userCallback(false); });
    } else if (!cache_) {
        print("QBAds :: WARNING :: Incentivzed interstitial not configured, ignoring call");
    } else if (const AdRef ad = hasAdReady()) {
        display(ad, userCallback);
    }
}

void QBIncentivizedInterstitial::display(const AdRef& ad, const RewardAnswer& userCallback) {
    AdNetwork& network = *ad->network;
    require<QBInterstitial>().ignorePendingInterstitial();
    if (configQB().debug) print("QBAds :: Will show incentivized interstitial for network: {}", network.name);
    // The action is empty: the timer merely marks the video as running, for 60 seconds at most or
    // until the network answers.
    startTimer("videoOnScreen", kTimeToAutocancelVideoOnScreen, [] {});
    // Taken out before it is shown, so it cannot be handed out twice. The caller's handle keeps
    // the ad alive.
    removeFromCache(ad);

    network.showIncentivizedInterstitial(ad, [this, &network, userCallback](bool completed) {
        if (configQB().debug) {
            print("QBAds :: Received incentivized interstitial callback from '{}' with {}'", network.name, completed);
        }
        // Stopped before the refill, since fillCache returns at once while an ad counts as on
        // screen. The refill waits for a later tick, so userCallback runs first.
        stopTimer("videoOnScreen");
        startTimer(0ms, [this] { fillCache(); });
        userCallback(completed);
    });
}

bool QBIncentivizedInterstitial::removeFromCache(const AdRef& ad) {
    // False for an ad that is not held, which also keeps the unavailable notification from being
    // sent twice for the same ad.
    if (!cache_ || !cache_->remove(ad)) return false;
    if (cache_->ads.empty()) notifications().notify(kQBAdsIncentivizedInterstitialUnavailable);
    return true;
}

}  // namespace qb

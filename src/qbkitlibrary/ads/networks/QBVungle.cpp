/*
 * Lets one stored video object serve both as interstitial and as rewarded video, so using it for
 * one purpose voids it for the other. It is created once the plug-in reports a ready ad; showing
 * it, or an invalidation by the plug-in, consumes it and tells the side that did not use it. Both
 * ways of showing compare the given ad with the stored object, which turns away one that was
 * consumed earlier.
 */
#include "qbkitlibrary/ads/networks/QBVungle.hpp"

#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {

void QBVungle::registerCallbacks(const AdCallbacks& callbacks) {
    AdBridge::registerCallbacks(callbacks);
    // Only callbacks that are set replace the stored ones, so registering for one kind of ad keeps
    // those of the other.
    if (callbacks.closeInterstitial) callbacks_.closeInterstitial = callbacks.closeInterstitial;
    if (callbacks.invalidateInterstitial) callbacks_.invalidateInterstitial = callbacks.invalidateInterstitial;
    if (callbacks.invalidateIncentivizedInterstitial) {
        callbacks_.invalidateIncentivizedInterstitial = callbacks.invalidateIncentivizedInterstitial;
    }
}

void QBVungle::listenToPlugin() {
    const auto invalidate = [this] { consumeVideoObject(std::nullopt); };
    plugin_->registerInterstitialInvalidatedCallback(invalidate);
    plugin_->registerIncentivizedInterstitialClosedCallback(
        [this](bool giveReward) { onRewardedVideoClosed(giveReward); });
    plugin_->registerIncentivizedInterstitialInvalidatedCallback(invalidate);
}

AdRef QBVungle::getPreparedVideoObject() {
    if (!videoStorage_ && plugin_ && plugin_->hasInterstitialReady({})) videoStorage_ = std::make_shared<Ad>();
    return videoStorage_;
}

// By value, as the overrides hand over the answers that they are given.
void QBVungle::prepareVideoObject(AdAnswer answer) {  // NOLINT(performance-unnecessary-value-param)
    // Nothing is loaded here: the answer gives the state at the time of the call, null if no video
    // is ready.
    QBTimer::performWithDelay(*this, 0ms, [answer, ad = getPreparedVideoObject()] { answer(ad); });
}

void QBVungle::displayInterstitial(const AdRef& ad, const std::string& screenTag) {
    if (ad && ad == videoStorage_) {
        plugin_->showInterstitial(screenTag);
        consumeVideoObject(AdType::interstitial);
    } else if (callbacks_.closeInterstitial) {
        // A null or outdated ad is answered as a close, so the game can go on without having shown
        // anything.
        safeCall(callbacks_.closeInterstitial);
    }
}

void QBVungle::showIncentivizedInterstitial(const AdRef& ad, RewardAnswer answer) {
    if (ad && ad == videoStorage_) {
        notifications().notify(kQBWillBlockUI);
        playRewardedVideo(std::move(answer));
        consumeVideoObject(AdType::incentivizedInterstitial);
    } else {
        QBTimer::performWithDelay(*this, 10ms, [answer] { answer(false); });
    }
}

void QBVungle::consumeVideoObject(std::optional<AdType> usedBy) {
    // Emptied before the callbacks run, so that one asking for a video does not get the consumed
    // object again, and a repeated invalidation ends at the null check.
    const AdRef ad = std::exchange(videoStorage_, nullptr);
    if (!ad) return;
    // An empty optional differs from both types, so an invalidation by the plug-in informs both
    // sides, while AdType::interstitial informs only the rewarded side.
    if (usedBy != AdType::interstitial && callbacks_.invalidateInterstitial) callbacks_.invalidateInterstitial(ad);
    if (usedBy != AdType::incentivizedInterstitial && callbacks_.invalidateIncentivizedInterstitial) {
        callbacks_.invalidateIncentivizedInterstitial(ad);
    }
}

bool QBVungle::validateCache(const AdRef&) {
    // The argument is ignored, as there is only one object to check, and an empty storage counts
    // as valid. A stored object implies a plug-in, so the pointer needs no check.
    if (!videoStorage_ || plugin_->hasInterstitialReady({})) return true;
    videoStorage_.reset();
    return false;
}

}  // namespace qb

/*
 * Turns the mediation's requests into plug-in calls, with the traits choosing which calls a
 * network gets. init has to succeed before anything can load. Interstitials and rewarded videos
 * each pass through a slot: a request is answered from it or starts a load, whose outcome comes
 * from the plug-in's event or from asking it on a timer, and showing an ad empties the slot.
 */
#include "qbkitlibrary/ads/networks/AdBridge.hpp"

#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {

bool AdBridge::init(const Json& networkParams, const AdCallbacks& callbacks) {
    // Comes before the early return, so that an ad type initialised later still gets its callbacks
    // registered.
    if (plugin_) registerCallbacks(callbacks);
    if (setup_) return true;
    // Throws when required parameters are missing. A setup is given only if there is a plug-in, so
    // plugin_ needs no check below.
    auto setup = traits_.setupFor(networkParams, isAvailable());
    if (!setup) return false;

    if (setup->initArguments) plugin_->init(*setup->initArguments);
    if (traits_.playsVideo) {
        plugin_->registerVideoCallbacks(notifications().signal(kQBAdsWillStartVideo),
                                        notifications().signal(kQBAdsDidStopVideo));
    }
    if (traits_.hasBanners) plugin_->setAutorefresh(flagOf(networkParams, "autorefresh").value_or(false));
    listenToPlugin();
    // Stored last, so that a start that throws midway is tried again by the next init.
    setup_ = std::move(setup);
    return true;
}

void AdBridge::registerCallbacks(const AdCallbacks& callbacks) {
    // An ad type leaves out the callbacks it does not use; an empty one must not replace what
    // another type registered.
    if (callbacks.blockUI && traits_.blocksUI) plugin_->registerBlockInterface(callbacks.blockUI);
    if (callbacks.closeInterstitial) plugin_->registerInterstitialClosedCallback(callbacks.closeInterstitial);
}

void AdBridge::listenToPlugin() {
    if (traits_.hasBanners) plugin_->registerBannerLoadedCallback([this](bool loaded) { onBannerLoaded(loaded); });
    if (traits_.interstitials != Readiness::never) {
        plugin_->registerInterstitialLoadedCallback(
            [this](bool loaded, const std::string& placement) { onInterstitialLoaded(loaded, placement); });
    }
    if (traits_.rewardedVideos != Readiness::never) {
        plugin_->registerIncentivizedInterstitialLoadedCallback(
            [this](bool loaded) { rewardedVideo_.onLoaded(loaded); });
        plugin_->registerIncentivizedInterstitialClosedCallback(
            [this](bool giveReward) { onRewardedVideoClosed(giveReward); });
    }
    if (traits_.swallowsBackKey) {
        pluginReleasesBackKey_ = plugin_->registerRemoveBackKeyListener([this] { releaseBackKey(); });
    }
}

void AdBridge::showBanner(Point position, AnchorPoint anchorPoint, BannerAnswer answer) {
    // Stored before the check, because a refusal is answered through it too.
    bannerLoadedCallback_ = std::move(answer);
    if (!setup_ || !setup_->bannerArguments) return onBannerLoaded(false);

    const auto& nativeInfo = require<QBNativeInfo>();
    const Size size = nativeInfo.convertHostkitSizeToNative(setup_->bannerSize);
    // The plug-in is given the corner, so the anchored share of the size is taken off. A banner of
    // 320 by 50 anchored at (0.5, 1) on (160, 480) has its corner at (0, 430).
    const Point corner = position - Point{anchorPoint.dx * size.width, anchorPoint.dy * size.height};
    plugin_->showBanner(traits_.takesContentPositions ? corner : nativeInfo.convertHostkitPointToNative(corner),
                        *setup_->bannerArguments);
}

void AdBridge::hideBanner() {
    if (plugin_) plugin_->hideBanner();
}

void AdBridge::onBannerLoaded(bool loaded) const {
    // A copy, for the answer may ask for the next banner.
    if (const BannerAnswer answer = bannerLoadedCallback_) {
        answer(loaded, traits_.answersWithInstanceKey ? name : std::string(traits_.key));
    }
}

void AdBridge::prepareInterstitial(const std::string&, AdAnswer answer) {
    const bool canLoad = setup_ && setup_->canLoadInterstitials && traits_.interstitials != Readiness::never;
    if (!interstitial_.request(std::move(answer), canLoad)) return;
    if (traits_.interstitials == Readiness::event) return plugin_->cacheInterstitial({});
    // This plug-in sends no event to wait for, so it is asked once, after the request has
    // returned.
    QBTimer::performWithDelay(*this, 0ms, [this] { interstitial_.onLoaded(plugin_->hasInterstitialReady({})); });
}

void AdBridge::displayInterstitial(const AdRef& ad, const std::string&) {
    // An ad that is no longer the held one shows nothing.
    if (!interstitial_.take(ad)) return;
    // The listener is added only if the plug-in reports when to remove it.
    if (pluginReleasesBackKey_ && platform().android) {
        QBBackKeyListeners::insertBackKeyListener(*this, [this] { releaseBackKey(); });
    }
    plugin_->showInterstitial({});
}

void AdBridge::releaseBackKey() const { QBBackKeyListeners::removeBackKeyListener(*this); }

bool AdBridge::validateCache(const AdRef& ad) {
    if (!plugin_ || !ad || plugin_->hasInterstitialReady({})) return true;
    // A slot left full would answer the next request with the expired ad instead of loading a new
    // one.
    interstitial_.ad.reset();
    return false;
}

void AdBridge::prepareIncentivizedInterstitial(AdAnswer answer) {
    if (!rewardedVideo_.request(std::move(answer), setup_ && traits_.rewardedVideos != Readiness::never)) return;
    if (traits_.rewardedVideos == Readiness::event) return plugin_->cacheIncentivizedInterstitial();
    QBTimer::performWithDelay(*this, 0ms, [this] {
        // With assumed readiness the plug-in is not asked, and a video is reported at once.
        rewardedVideo_.onLoaded(traits_.rewardedVideos == Readiness::assumed ||
                                plugin_->hasIncentivizedInterstitialReady());
    });
}

void AdBridge::showIncentivizedInterstitial(const AdRef& ad, RewardAnswer answer) {
    if (rewardedVideo_.take(ad)) playRewardedVideo(std::move(answer));
}

void AdBridge::playRewardedVideo(RewardAnswer answer) {
    // Kept before the video starts, so that a closing reported during the call finds it.
    currentIncentivizedVideoCallback_ = std::move(answer);
    plugin_->showIncentivizedInterstitial();
}

void AdBridge::onRewardedVideoClosed(bool giveReward) {
    // Called through a copy, for the answer may start another video, which replaces the member.
    if (const RewardAnswer answer = currentIncentivizedVideoCallback_) answer(giveReward);
}

}  // namespace qb

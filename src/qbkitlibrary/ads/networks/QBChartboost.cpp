/*
 * Routes the back key to the plug-in from the moment an interstitial, a rewarded video or the
 * more-games page is requested. The callbacks registered for their end give the key back before
 * the game's own handler runs. A single flag pairs taking with giving, however often either is
 * called.
 */
#include "qbkitlibrary/ads/networks/QBChartboost.hpp"

#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {

void QBChartboost::registerCallbacks(const AdCallbacks& callbacks) {
    if (callbacks.blockUI) plugin_->registerBlockInterface(callbacks.blockUI);
    if (callbacks.closeInterstitial) {
        plugin_->registerInterstitialClosedCallback(afterGivingBackKeyBack(callbacks.closeInterstitial));
    }
    // One handler is enough to register both callbacks, since the key has to come back on a close
    // as well as on a failure; an empty handler is skipped later.
    if (callbacks.closeMoreGames || callbacks.failMoreGames) {
        plugin_->registerMoreGamesClosedCallback(afterGivingBackKeyBack(callbacks.closeMoreGames));
        plugin_->registerMoreGamesFailCallback([this, fail = afterGivingBackKeyBack(callbacks.failMoreGames)] {
            // Clearing the flag lets one request pass on at most one failure. While it is clear, a
            // failure leaves the back key alone too.
            if (std::exchange(reportMoreGamesFailed_, false)) fail();
        });
    }
}

void QBChartboost::showMoreGames() {
    if (!plugin_) return;
    takeBackKey();
    reportMoreGamesFailed_ = true;
    plugin_->showMoreGames();
}

void QBChartboost::enableMoreGamesCache() {
    if (plugin_) plugin_->enableMoreGamesCache();
}

void QBChartboost::showPlacement(const std::string& placement) {
    // Taken before the plug-in is called, so that an end reported during the call finds the key to
    // give back.
    takeBackKey();
    PerScreenBridge::showPlacement(placement);
}

void QBChartboost::playRewardedVideo(RewardAnswer answer) {
    takeBackKey();
    PerScreenBridge::playRewardedVideo(std::move(answer));
}

void QBChartboost::onRewardedVideoClosed(bool giveReward) {
    giveBackKeyBack();
    PerScreenBridge::onRewardedVideoClosed(giveReward);
}

void QBChartboost::takeBackKey() {
    if (std::exchange(isBackKeyAdded_, true)) return;
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { plugin_->backKeyPressed(); });
}

void QBChartboost::giveBackKeyBack() {
    if (std::exchange(isBackKeyAdded_, false)) QBBackKeyListeners::removeBackKeyListener(*this);
}

AdPlugin::Handler QBChartboost::afterGivingBackKeyBack(const AdPlugin::Handler& handler) {
    return [this, handler] {
        giveBackKeyBack();
        if (handler) handler();
    };
}

}  // namespace qb

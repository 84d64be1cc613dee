#pragma once

#include "qbkitlibrary/ads/networks/PerScreenBridge.hpp"

namespace qb {

/// Adds a more-games page to its interstitials and videos, and hands the back key to its plug-in while any of them is
/// on screen.
class QBChartboost : public PerScreenBridge {
public:
    using PerScreenBridge::PerScreenBridge;

    void showMoreGames() override;
    void enableMoreGamesCache() override;

private:
    void registerCallbacks(const AdCallbacks& callbacks) override;
    void showPlacement(const std::string& placement) override;
    void playRewardedVideo(RewardAnswer answer) override;
    void onRewardedVideoClosed(bool giveReward) override;

    void takeBackKey();
    void giveBackKeyBack();
    AdPlugin::Handler afterGivingBackKeyBack(const AdPlugin::Handler& handler);

    bool isBackKeyAdded_ = false;
    /// The plug-in also reports failures to load the page ahead of time, which the player must not hear of.
    bool reportMoreGamesFailed_ = false;
};

}  // namespace qb

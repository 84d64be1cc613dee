#pragma once

#include "qbkitlibrary/ads/networks/AdPlugin.hpp"
#include "qbkitlibrary/ads/networks/AdSlot.hpp"
#include "qbkitlibrary/ads/networks/BridgeTraits.hpp"

namespace qb {

/// Stands between the mediation and a network's plug-in, which holds one ad of each type at a time. Without its plug-in
/// it answers as if there never were an ad.
class AdBridge : public AdNetwork {
public:
    AdBridge(const BridgeTraits& traits, AdPlugin* plugin) : traits_(traits), plugin_(plugin) {}

    bool init(const Json& networkParams, const AdCallbacks& callbacks) override;
    bool isAvailable() const override { return plugin_ != nullptr; }

    void showBanner(Point position, AnchorPoint anchorPoint, BannerAnswer answer) override;
    void hideBanner() override;

    void prepareInterstitial(const std::string& screenTag, AdAnswer answer) override;
    AdRef getPreparedInterstitial(const std::string&) override { return interstitial_.ad; }
    void displayInterstitial(const AdRef& ad, const std::string& screenTag) override;
    bool validateCache(const AdRef& ad) override;

    void prepareIncentivizedInterstitial(AdAnswer answer) override;
    AdRef getPreparedIncentivizedInterstitial() override { return rewardedVideo_.ad; }
    void showIncentivizedInterstitial(const AdRef& ad, RewardAnswer answer) override;

protected:
    /// Hands the plug-in one ad type's callbacks; runs at every `init`.
    virtual void registerCallbacks(const AdCallbacks& callbacks);
    /// Registers the bridge's own handlers; runs once, when the plug-in has started.
    virtual void listenToPlugin();

    virtual void onInterstitialLoaded(bool loaded, const std::string& /*placement*/) { interstitial_.onLoaded(loaded); }
    /// Has the plug-in show its rewarded video; `answer` hears of every closing from then on.
    virtual void playRewardedVideo(RewardAnswer answer);
    virtual void onRewardedVideoClosed(bool giveReward);

    const BridgeTraits& traits_;
    AdPlugin* const plugin_;

private:
    using Readiness = BridgeTraits::Readiness;

    void onBannerLoaded(bool loaded) const;
    void releaseBackKey() const;

    /// Set once the plug-in has started.
    std::optional<BridgeSetup> setup_;
    BannerAnswer bannerLoadedCallback_;
    AdSlot interstitial_;
    AdSlot rewardedVideo_;
    RewardAnswer currentIncentivizedVideoCallback_;
    bool pluginReleasesBackKey_ = false;
};

}  // namespace qb

#pragma once

#include "qbkitlibrary/ads/AdNetwork.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

// Networks that draw placeholders, so that the whole mediation can be tried without any plug-in.
namespace qb {

class QBDummyBanner : public AdNetwork {
public:
    bool init(const Json&, const AdCallbacks&) override { return true; }

    void showBanner(Point position, AnchorPoint anchorPoint, BannerAnswer answer) override;
    void hideBanner() override { removeAndReset(banner_); }

private:
    Ref<DisplayObject> banner_;
};

/// Takes about two seconds to prepare an interstitial, and holds one for each screen tag.
class QBDummyInterstitial : public AdNetwork {
public:
    bool init(const Json&, const AdCallbacks& callbacks) override;

    void prepareInterstitial(const std::string& screenTag, AdAnswer answer) override;
    AdRef getPreparedInterstitial(const std::string& screenTag) override;
    void displayInterstitial(const AdRef& ad, const std::string& screenTag) override;
    /// A placeholder never survives the check.
    bool validateCache(const AdRef& ad) override;

private:
    std::function<void()> close_ = [] {};
    std::map<std::string, AdRef> held_;
};

/// Takes two seconds to prepare a video, which earns its reward after five.
class QBDummyIncentivizedInterstitial : public AdNetwork {
public:
    bool init(const Json&, const AdCallbacks&) override { return true; }

    /// A request made during the preparation is never answered.
    void prepareIncentivizedInterstitial(AdAnswer answer) override;
    AdRef getPreparedIncentivizedInterstitial() override { return held_; }
    void showIncentivizedInterstitial(const AdRef& ad, RewardAnswer answer) override;

private:
    AdRef held_;
    PausableTimer download_;
};

}  // namespace qb

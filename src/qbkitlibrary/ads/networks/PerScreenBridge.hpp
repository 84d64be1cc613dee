#pragma once

#include "qbkitlibrary/ads/networks/AdBridge.hpp"

namespace qb {

/// The bridge of a network that holds one interstitial for each placement, which is named after a screen tag.
class PerScreenBridge : public AdBridge {
public:
    using AdBridge::AdBridge;

    void prepareInterstitial(const std::string& screenTag, AdAnswer answer) override;
    AdRef getPreparedInterstitial(const std::string& screenTag) override;
    /// Shows what is loaded for the ad's screen, even if that is a newer ad.
    void displayInterstitial(const AdRef& ad, const std::string& screenTag) override;
    bool validateCache(const AdRef& ad) override;

protected:
    virtual void showPlacement(const std::string& placement) { plugin_->showInterstitial(placement); }

private:
    void onInterstitialLoaded(bool loaded, const std::string& placement) override;
    std::string placementOf(const std::string& screenTag) const;

    std::map<std::string, AdRef> interstitialStorage_;
    AdAnswer interstitialLoadedCallback_;
    /// The screen tag that was last prepared under each placement.
    std::map<std::string, std::string> screenNameMapping_;
};

}  // namespace qb

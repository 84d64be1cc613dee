#pragma once

#include "qbkitlibrary/ads/networks/AdBridge.hpp"

namespace qb {

/// Its plug-in holds one video, which serves as an interstitial or as a rewarded video. Both mediations are handed the
/// same ad, and each is told when the other has used it.
class QBVungle : public AdBridge {
public:
    using AdBridge::AdBridge;

    void prepareInterstitial(const std::string&, AdAnswer answer) override { prepareVideoObject(std::move(answer)); }
    AdRef getPreparedInterstitial(const std::string&) override { return getPreparedVideoObject(); }
    /// An ad that is gone counts as closed at once.
    void displayInterstitial(const AdRef& ad, const std::string& screenTag) override;
    bool validateCache(const AdRef& ad) override;

    void prepareIncentivizedInterstitial(AdAnswer answer) override { prepareVideoObject(std::move(answer)); }
    AdRef getPreparedIncentivizedInterstitial() override { return getPreparedVideoObject(); }
    /// An ad that is gone counts as skipped.
    void showIncentivizedInterstitial(const AdRef& ad, RewardAnswer answer) override;

private:
    void registerCallbacks(const AdCallbacks& callbacks) override;
    void listenToPlugin() override;

    AdRef getPreparedVideoObject();
    void prepareVideoObject(AdAnswer answer);
    void consumeVideoObject(std::optional<AdType> usedBy);

    AdRef videoStorage_;
    AdCallbacks callbacks_;
};

}  // namespace qb

#pragma once

#include <functional>

#include "qbkitlibrary/ads/AdsList.hpp"

namespace qb {

class AdNetwork;
class NativeAdView;

/// Stands for one loaded advertisement. It is compared by identity, and shown at most once.
struct Ad {
    virtual ~Ad() = default;

    /// The only screen tag for which it may be shown, if it is bound to one.
    std::optional<std::string> screen;
    /// Set by the mediation when it takes the ad.
    AdNetwork* network = nullptr;
};

using AdRef = std::shared_ptr<Ad>;
/// Hears the prepared ad, or null after a failure: at once, later or never.
using AdAnswer = std::function<void(const AdRef&)>;
/// Hears whether a banner shows, and the key of the network that says so.
using BannerAnswer = std::function<void(bool loaded, const std::string& key)>;
/// Hears, when a rewarded video has closed, whether it earned the reward.
using RewardAnswer = std::function<void(bool completed)>;

/// What a network tells the mediation unasked. Each ad type sets only its own.
struct AdCallbacks {
    std::function<void()> blockUI;  ///< A tap on a banner opens a full-screen view.
    std::function<void()> closeInterstitial;
    std::function<void(const AdRef&)> invalidateInterstitial;
    std::function<void(const AdRef&)> invalidateIncentivizedInterstitial;
    std::function<void()> closeMoreGames;
    std::function<void()> failMoreGames;
};

/// All that the mediation knows of an ad network. A network overrides the operations of the ad types that it serves;
/// the others answer as if there were no ad.
class AdNetwork : public virtual Owner {
public:
    using SettingsField = std::optional<double> NetworkSettings::*;

    /// The key under which it was last loaded.
    std::string name;
    /// Free settings by screen tag, for the network's own use.
    std::map<std::string, Json> extraConfig;

    /// Called once for each ad type, with that type's callbacks; says whether the network is ready.
    virtual bool init(const Json& networkParams, const AdCallbacks& callbacks) = 0;
    /// Whether its native side is there.
    virtual bool isAvailable() const { return true; }

    // Answers are taken by value, for an implementation keeps them; these defaults merely answer at once.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    /// Shows a banner whose anchor point lies at that content position.
    virtual void showBanner(Point, AnchorPoint, BannerAnswer answer) { answer(false, name); }
    /// Removes the banner, also one that is still loading.
    virtual void hideBanner() {}

    /// Loads an interstitial, unless it holds one for the tag already.
    virtual void prepareInterstitial(const std::string& /*screenTag*/, AdAnswer answer) { answer(nullptr); }
    /// The interstitial that it could show now, or null.
    virtual AdRef getPreparedInterstitial(const std::string& /*screenTag*/) { return nullptr; }
    /// Shows an interstitial and forgets it.
    virtual void displayInterstitial(const AdRef&, const std::string& /*screenTag*/) {}
    /// Whether an interstitial can still be shown; if not, the network drops it.
    virtual bool validateCache(const AdRef&) { return true; }

    /// The same three for rewarded videos.
    virtual void prepareIncentivizedInterstitial(AdAnswer answer) { answer(nullptr); }
    virtual AdRef getPreparedIncentivizedInterstitial() { return nullptr; }
    virtual void showIncentivizedInterstitial(const AdRef&, RewardAnswer) {}

    /// Opens the network's own more-games page.
    virtual void showMoreGames() {}
    /// Lets it load that page ahead of time.
    virtual void enableMoreGamesCache() {}

    /// Loads a native ad, and builds its view.
    virtual void prepareNative(const std::string& /*screenTag*/, AdAnswer answer) { answer(nullptr); }
    virtual Ref<NativeAdView> createNative(const AdRef&, const std::string& /*screenTag*/, const Json& /*params*/) {
        return nullptr;
    }
    // NOLINTEND(performance-unnecessary-value-param)

    /// Sets its settings for an ad type.
    void addConfiguration(AdType type, NetworkSettings settings) { configuration_[type] = settings; }
    /// Sets how one screen departs from them.
    void addExtraConfiguration(AdType type, const std::string& screenTag, NetworkSettings settings);
    /// The screen's value, else the ad type's.
    std::optional<double> getConfigurationField(AdType type, const std::string& screenTag, SettingsField field) const;

private:
    std::map<AdType, NetworkSettings> configuration_;
    std::map<std::pair<AdType, std::string>, NetworkSettings> extraConfiguration_;
};

}  // namespace qb

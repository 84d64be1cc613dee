#pragma once

#include <functional>
#include <string>

#include "engine/native/Plugins.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The native side of an ad network. It overrides the operations that it offers.
///
/// What differs by network travels as a JSON array of arguments, in which an absent one is null. A placement is empty
/// unless the network loads or shows its interstitials by screen.
class AdPlugin : public Plugin {
public:
    using Handler = std::function<void()>;
    using FlagHandler = std::function<void(bool)>;
    using PlacementHandler = std::function<void(bool loaded, const std::string& placement)>;

    // Handlers are taken by value, for an implementation keeps them; these defaults merely drop them.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    /// Starts the network, once.
    virtual void init(const Json& /*arguments*/) {}
    /// The handlers hear when a full-screen video starts and ends.
    virtual void registerVideoCallbacks(Handler /*onStart*/, Handler /*onStop*/) {}

    virtual void setAutorefresh(bool /*enabled*/) {}
    /// Shows a banner at a position in native units; the loaded-callback answers.
    virtual void showBanner(Point, const Json& /*arguments*/) {}
    virtual void hideBanner() {}
    virtual void registerBannerLoadedCallback(FlagHandler) {}
    /// The handler hears that a banner is about to take over the screen.
    virtual void registerBlockInterface(Handler) {}

    /// Loads an interstitial; the loaded-callback answers.
    virtual void cacheInterstitial(const std::string& /*placement*/) {}
    virtual bool hasInterstitialReady(const std::string& /*placement*/) { return false; }
    virtual void showInterstitial(const std::string& /*placement*/) {}
    virtual void registerInterstitialLoadedCallback(PlacementHandler) {}
    virtual void registerInterstitialClosedCallback(Handler) {}
    virtual void registerInterstitialInvalidatedCallback(Handler) {}

    /// Loads a rewarded video; the loaded-callback answers.
    virtual void cacheIncentivizedInterstitial() {}
    virtual bool hasIncentivizedInterstitialReady() { return false; }
    virtual void showIncentivizedInterstitial() {}
    virtual void registerIncentivizedInterstitialLoadedCallback(FlagHandler) {}
    /// The handler hears whether the video earned its reward.
    virtual void registerIncentivizedInterstitialClosedCallback(FlagHandler) {}
    virtual void registerIncentivizedInterstitialInvalidatedCallback(Handler) {}

    virtual void showMoreGames() {}
    virtual void enableMoreGamesCache() {}
    virtual void registerMoreGamesClosedCallback(Handler) {}
    virtual void registerMoreGamesFailCallback(Handler) {}

    /// The back key was pressed while the network's ad is on screen.
    virtual void backKeyPressed() {}
    /// The plug-in calls the handler when the back key is the game's again. True if it offers that.
    virtual bool registerRemoveBackKeyListener(Handler) { return false; }
    // NOLINTEND(performance-unnecessary-value-param)
};

/// Makes the plug-ins of a network that runs several instances side by side.
class AdPluginFactory : public Plugin {
public:
    /// Registers a new `AdPlugin`, and gives its name.
    virtual std::string newInstance() = 0;
};

}  // namespace qb

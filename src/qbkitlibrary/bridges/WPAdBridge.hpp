#pragma once

#include <optional>

#include "qbkitlibrary/bridges/WPEvent.hpp"

namespace qb {

/// What the Windows Phone bridges of the ad networks share. Every callback that is registered stays with the bridge.
class WPAdBridge : public Owner {
public:
    /// How one network differs from the others.
    struct Dialect {
        std::string prefix;
        std::string closedEvent = "didCloseEvent";
        /// The field that tells how the loading of a banner went.
        const char* bannerOutcome = "success";
    };

    explicit WPAdBridge(Dialect dialect) : dialect_(std::move(dialect)) {}

    void setAutorefresh(bool enabled) { call("SetAutorefresh", {{"enabled", enabled}}); }
    /// Shows the banner at that place, in native pixels.
    void showBanner(double x, double y, bool onPhone) {
        call("ShowBanner", {{"x", x}, {"y", y}, {"onPhone", onPhone}});
    }
    void hideBanner() { call("HideBanner"); }
    void cacheInterstitial() { call("CacheInterstitial"); }
    void showInterstitial() { call("ShowInterstitial"); }
    void interstitialEnabled(bool enable) { call("SetInterstitialEnabled", {{"enabled", enable}}); }
    bool hasInterstitialReady() { return call("HasInterstitialReady") == true; }

    /// Hears the event's `success`; from InMobi, its `type`.
    void registerBannerLoadedCallback(const std::function<void(const Json& outcome)>& callback);
    void registerInterstitialLoadedCallback(const std::function<void(bool success)>& callback);
    void registerInterstitialClosedCallback(std::function<void(const WPEvent&)> callback);
    void registerDidClickCallback(std::function<void(const WPEvent&)> callback);
    void registerBlockInterface(std::function<void(const WPEvent&)> callback);

protected:
    Json call(const std::string& operation, Json fields = Json::object()) const;

private:
    void listen(const std::string& event, std::function<void(const WPEvent&)> handler);

    Dialect dialect_;
};

struct InMobiWrapper : WPAdBridge {
    InMobiWrapper() : WPAdBridge({.prefix = "WP8InMobi-", .bannerOutcome = "type"}) {}
    void init(const std::string& appId) { call("Init", {{"appId", appId}}); }
};

struct SmaatoWrapper : WPAdBridge {
    SmaatoWrapper() : WPAdBridge({.prefix = "WP8Smaato-"}) {}
    /// The two placements go out as numbers.
    void init(const std::string& publisherId, const std::string& bannerId, const std::string& interstitialId);
};

/// The bridge of a network that starts from its two placements.
struct WPPlacementsBridge : WPAdBridge {
    using WPAdBridge::WPAdBridge;
    void init(const std::string& bannerId, const std::string& interstitialId);
};

struct VmaxWrapper : WPPlacementsBridge {
    VmaxWrapper() : WPPlacementsBridge({.prefix = "WP8Vmax-"}) {}
};

struct AdxWrapper : WPPlacementsBridge {
    explicit AdxWrapper(int number);
    const int id;
};

/// AdX has one bridge for each of its instances.
class AdxFactoryWrapper {
public:
    /// Announces a new instance and gives its name, under which `QBRequire` loads it as an `AdxWrapper`.
    std::string newInstance();

private:
    int instanceCount_ = 0;
};

}  // namespace qb

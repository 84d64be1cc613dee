/*
 * Stands in for an ad network so that tests can check the library's side of the AdPlugin contract.
 * Commands turn into strings in calls, while most registrations leave a name in registered and
 * their handler in a public field. A test reads the strings and invokes the fields like functions,
 * for instance plugin.moreGamesFailed(). The flags decide the answers and have to be set before
 * the library asks.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "qbkitlibrary/ads/networks/AdPlugin.hpp"

namespace qb {

/// A network's native side that records what it is asked. The test raises its events through the kept handlers.
struct ScriptedAdPlugin : AdPlugin {
    // Holds "name" or "name detail" in order of arrival, such as "show Home", until takeCalls()
    // empties it.
    std::vector<std::string> calls;
    /// The registrations so far, in order.
    std::string registered;
    // Answers for plain and rewarded interstitials alike.
    bool isReady = false;
    bool offersBackKeyRelease = true;
    bool failsToCacheMoreGames = false;

    // Each is filled by its register method, so raise an event only after the library has
    // registered for it.
    Handler videoStarts, videoStops, blockUI, closed, invalidated, moreGamesClosed, moreGamesFailed, releaseBackKey;
    FlagHandler bannerLoaded, rewardedLoaded, rewardedClosed;
    PlacementHandler loaded;

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    void init(const Json& arguments) override { record("init", arguments.dump()); }
    // Goes into registered rather than calls, so tests that compare calls need not list it.
    void setAutorefresh(bool enabled) override { registered += fmt::format("autorefresh={} ", enabled); }
    void showBanner(Point at, const Json& arguments) override {
        record("showBanner", fmt::format("{},{} {}", at.x, at.y, arguments.dump()));
    }
    void hideBanner() override { record("hideBanner"); }
    void cacheInterstitial(const std::string& placement) override { record("cache", placement); }
    bool hasInterstitialReady(const std::string&) override { return isReady; }
    void showInterstitial(const std::string& placement) override { record("show", placement); }
    void cacheIncentivizedInterstitial() override { record("cacheRewarded"); }
    bool hasIncentivizedInterstitialReady() override { return isReady; }
    void showIncentivizedInterstitial() override { record("showRewarded"); }
    void showMoreGames() override { record("showMoreGames"); }
    void enableMoreGamesCache() override {
        // Recorded before the throw, so a failed attempt still shows up in calls.
        record("cacheMoreGames");
        if (failsToCacheMoreGames) throw Error("no cache");
    }
    void backKeyPressed() override { record("backKey"); }

    void registerVideoCallbacks(Handler onStart, Handler onStop) override {
        // The two video handlers come as a pair and are logged under one name.
        keep("video", videoStarts, onStart);
        videoStops = onStop;
    }
    void registerBannerLoadedCallback(FlagHandler handler) override { keep("banner", bannerLoaded, handler); }
    void registerBlockInterface(Handler handler) override { keep("blockUI", blockUI, handler); }
    void registerInterstitialLoadedCallback(PlacementHandler handler) override { keep("loaded", loaded, handler); }
    void registerInterstitialClosedCallback(Handler handler) override { keep("closed", closed, handler); }
    void registerInterstitialInvalidatedCallback(Handler handler) override { keep("invalid", invalidated, handler); }
    void registerIncentivizedInterstitialLoadedCallback(FlagHandler handler) override {
        keep("rewardedLoaded", rewardedLoaded, handler);
    }
    void registerIncentivizedInterstitialClosedCallback(FlagHandler handler) override {
        keep("rewardedClosed", rewardedClosed, handler);
    }
    // The more-games handlers are kept without an entry in registered.
    void registerMoreGamesClosedCallback(Handler handler) override { moreGamesClosed = handler; }
    void registerMoreGamesFailCallback(Handler handler) override { moreGamesFailed = handler; }
    bool registerRemoveBackKeyListener(Handler handler) override {
        // When the release is not offered, the handler is dropped and the caller learns it from
        // the false answer.
        if (offersBackKeyRelease) keep("backKey", releaseBackKey, handler);
        return offersBackKeyRelease;
    }

private:
    void record(const std::string& call, const std::string& detail = "") {
        // Without a detail no trailing space is added, so an empty placement records just "cache".
        calls.push_back(detail.empty() ? call : call + " " + detail);
    }

    // Generic over the handler types. A later registration replaces the earlier handler but adds
    // its name again.
    void keep(const std::string& name, auto& kept, const auto& handler) {
        registered += name + " ";
        kept = handler;
    }
};

}  // namespace qb

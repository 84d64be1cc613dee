#pragma once

#include <deque>

#include "qbkitlibrary/ads/mediation/AdCache.hpp"
#include "qbkitlibrary/ads/mediation/Mediation.hpp"
#include "qbkitlibrary/storage/StoredTable.hpp"

namespace qb {

/// Keeps interstitials ready for each screen tag, preparing one tag at a time, and decides whether a request shows one.
class QBInterstitial : public Mediation {
public:
    /// Serves every tag that the ads list does not name.
    static constexpr const char* kDefaultScreen = "defaultScreen";
    static constexpr const char* kDebugNetwork = "dummyInterstitial";
    /// In a caching pass the next network joins a silent one after the first time, and each is given up after the
    /// second.
    static constexpr Millis kTimeToTryNext = 5s;
    static constexpr Millis kPrepareTimeLimit = 15s;

    QBInterstitial();

    /// Counts the request. True when an interstitial was shown, or is being fetched to be shown.
    bool showInterstitial(const std::string& screenTag);
    /// The best interstitial that is ready for the tag, or null.
    AdRef hasInterstitialReady(const std::string& screenTag);
    /// Keeps an interstitial that is still being fetched from showing when it arrives. It stays cached.
    void ignorePendingInterstitial() { displayableTags_.clear(); }
    bool isOnScreen() const { return interstitialOnScreen_ != nullptr; }

    void setConfiguration(const InterstitialConfig& config);
    /// Configures the tags, after the networks have been added, and starts caching.
    void addScreensInfo(const ScreenInfos& screenInfos);

    /// Prints the caches.
    void printDebugInformation();

private:
    /// A tag has a cache once the ads list names it or, for the default tag, once it is first asked for.
    struct Screen : AdCache {
        explicit Screen(NetworkOrdering networks) : AdCache(std::move(networks)) { hasCache = false; }

        double probability = 1;
        Seconds cutOffTimer{};
        bool isQueued = false;
        bool showsWhenPrepared = false;
    };

    AdCallbacks networkCallbacks() override;
    Screen& configureScreen(const std::string& tag, const ScreenInfo& info);
    std::string fixTag(const std::string& tag) { return screens_.find(tag) ? tag : kDefaultScreen; }

    int countRequest();
    const char* reasonToRefuse(const std::string& tag, int showCount);
    bool displayHeldInterstitial(const std::string& tag);
    bool decideDisplay(const std::string& tag);
    void display(const AdRef& ad, const std::string& tag);
    void onClosed();
    void onSystemEvent(const SystemEvent& event);
    void dropExpiredInterstitials();

    void queue(const std::string& tag);
    void queueEmptyScreens();
    void prepareNextScreen();
    void onScreenPrepared(bool success);

    InterstitialConfig config_;
    ScreenCaches<Screen> screens_;
    std::set<std::string> displayableTags_;
    std::deque<std::string> cacheQueue_;
    bool isPreparing_ = false;

    AdNetwork* interstitialOnScreen_ = nullptr;
    std::optional<Millis> lastTimeShown_;
    WallTime suspendTime_ = wallNow();
    /// Opened by the first request, so that a game that makes none never touches the disk for it.
    std::optional<StoredTable> interstitialInfo_;
};

}  // namespace qb

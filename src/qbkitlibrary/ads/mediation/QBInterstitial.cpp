/*
 * Decides for each request whether an interstitial goes on screen, and keeps the screens' caches
 * filled through one queue. A request passes the refusals and the cut-off; then a ready ad is
 * shown, subject to a random draw, or the tag is queued and shown once its pass ends. Showing,
 * closing, expiry and the end of a pass all lead back to prepareNextScreen, which works on one tag
 * at a time and waits while an ad is on screen. addScreensInfo has to run before the first
 * request, for it configures the default screen that unknown tags fall back to.
 */
#include "qbkitlibrary/ads/mediation/QBInterstitial.hpp"

#include <limits>

#include <fmt/format.h>

#include "qbkitlibrary/ads/mediation/CachingPass.hpp"
#include "qbkitlibrary/ads/mediation/QBIncentivizedInterstitial.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

constexpr const char* kInterstitialInfoFile = "QBInterstitialInfo.json";
// If no closing is reported within this time, the ad no longer counts as being on screen.
constexpr Millis kTimeToAutocancelInterstitialOnScreen = 15s;
constexpr Seconds kSuspendTimeToMarkNoAdOnScreen = 30s;
constexpr Seconds kSuspendTimeToInvalidateCheck = 8h;

int showCountOf(const Json& info) { return integerOf(info, "showCount").value_or(0); }

}  // namespace

QBInterstitial::QBInterstitial()
    : Mediation({.type = AdType::interstitial,
                 .possibleNetworks = {"dummyInterstitial", "chartboost", "playhaven", "mopub", "vungle", "mmedia",
                                      "smaato", "applovin", "inmobi", "adx-1", "adx-2", "mobilecore", "startapp",
                                      "leadbolt", "vmax", "adcolony", "supersonic"},
                 .debugNetwork = kDebugNetwork}) {
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) { onSystemEvent(event); });
}

AdCallbacks QBInterstitial::networkCallbacks() {
    const auto invalidate = [this](const AdRef& ad) {
        screens_.remove(ad);
        queueEmptyScreens();
    };
    return {.closeInterstitial = [this] { onClosed(); }, .invalidateInterstitial = invalidate};
}

void QBInterstitial::setConfiguration(const InterstitialConfig& config) {
    config_ = config;
    // Reaches the screens that exist already; those configured later read the value from config_.
    for (auto& [tag, screen] : screens_.byTag) screen.cutOffTimer = config.cutOffTimer;
}

void QBInterstitial::addScreensInfo(const ScreenInfos& screenInfos) {
    configureScreen(kDefaultScreen, {.prob = 0.3});

    // Sorts the first round by ascending priority. Tags without one come last and negative ones
    // are left out: priorities 2, none, 1 and -1 load as 1, 2, none. The tag with -1 still has a
    // cache, so queueEmptyScreens picks it up later.
    std::multimap<double, std::string> startList;
    for (const auto& [tag, info] : screenInfos) {
        configureScreen(tag, info).hasCache = true;
        const double priority = info.initialLoadPriority.value_or(std::numeric_limits<double>::infinity());
        if (priority >= 0) startList.emplace(priority, tag);
    }
    for (const auto& [priority, tag] : startList) queue(tag);
}

QBInterstitial::Screen& QBInterstitial::configureScreen(const std::string& tag, const ScreenInfo& info) {
    std::vector<ScreenNetwork> everyNetwork;
    for (const std::string& key : getAvailableNetworks()) everyNetwork.push_back({.name = key});

    Screen& screen = screens_.configure(tag, newOrdering(tag, info.networks.value_or(everyNetwork)));
    screen.probability = info.prob;
    // With -1 the cut-off ends a second before the last show, so it has always passed.
    screen.cutOffTimer = info.ignoreCutOff ? Seconds(-1) : config_.cutOffTimer;
    return screen;
}

bool QBInterstitial::showInterstitial(const std::string& screenTag) {
    const std::string tag = fixTag(screenTag);
    // The request is counted before anything is checked, so refused requests count too.
    if (const char* reason = reasonToRefuse(tag, countRequest())) {
        print("QBAds :: WARNING :: {}", reason);
        return false;
    }

    Screen& screen = *screens_.find(tag);
    screen.hasCache = true;
    displayableTags_.insert(tag);
    // The time is shared by all tags, while the length of the cut-off is the requested tag's own.
    if (lastTimeShown_ && !hasReached(now(), *lastTimeShown_ + screen.cutOffTimer)) return false;
    // Set before the draw, so a request that gets this far restarts the cut-off even if nothing is
    // shown. With a cut-off of 60s, requests at 0s and 70s pass and one at 40s is refused without
    // moving the time.
    lastTimeShown_ = now();

    if (screen.probability <= 0) return false;
    if (screen.best()) return decideDisplay(tag);
    // An ad that a network already holds is shown without the draw that decideDisplay makes.
    if (displayHeldInterstitial(tag)) return true;
    // onScreenPrepared reads this flag. If the tag is already queued, its pending pass serves this
    // request as well.
    screen.showsWhenPrepared = true;
    queue(tag);
    return true;
}

int QBInterstitial::countRequest() {
    if (!interstitialInfo_) interstitialInfo_.emplace(kInterstitialInfoFile);
    interstitialInfo_->edit([](Json& info) { info["showCount"] = showCountOf(info) + 1; });
    return showCountOf(interstitialInfo_->get());
}

const char* QBInterstitial::reasonToRefuse(const std::string& tag, int showCount) {
    // With showAfterCalls at 3, counts 1 to 3 are refused and the fourth request is the first to
    // go on.
    if (showCount <= config_.showAfterCalls) return "Still skipping calls";
    if (isOnScreen()) return "Interstitial currently on screen, ignoring call";
    if (require<QBIncentivizedInterstitial>().isOnScreen()) {
        return "Incentivized interstitial currently on screen, ignoring call";
    }
    return screens_.find(tag) ? nullptr : "Unknown screen, QBInterstitial not configurated";
}

AdRef QBInterstitial::hasInterstitialReady(const std::string& screenTag) {
    Screen* screen = screens_.find(fixTag(screenTag));
    return screen ? screen->best() : nullptr;
}

bool QBInterstitial::displayHeldInterstitial(const std::string& tag) {
    for (AdNetwork* network : screens_.find(tag)->ordering.getOrderedNetworkList()) {
        if (const AdRef ad = network->getPreparedInterstitial(tag)) {
            // This ad comes straight from the network, not from a caching pass, and display reads
            // its network.
            ad->network = network;
            display(ad, tag);
            return true;
        }
    }
    return false;
}

// Also runs on a timer after a pass, so it checks again what may have changed since the request: a
// call to ignorePendingInterstitial, another ad on screen, or an ad that is gone.
bool QBInterstitial::decideDisplay(const std::string& tag) {
    if (!displayableTags_.contains(tag)) {
        print("QBAds :: WARNING :: Display aborted due to ignore pending");
        return false;
    }
    Screen& screen = *screens_.find(tag);
    // With a probability of 0.3, a draw of 0.12 goes on and one of 0.45 stops. The ad then stays
    // cached.
    if (isOnScreen() || randomSource().fraction() >= screen.probability) return false;
    const AdRef ad = screen.best();
    if (ad) display(ad, tag);
    return ad != nullptr;
}

void QBInterstitial::display(const AdRef& ad, const std::string& tag) {
    if (configQB().debug) print("QBAds :: Will show interstitial for network: {}", ad->network->name);
    notifications().notify(kQBWillBlockUI);
    // Marked before the network is called, so that a closing reported during the call is not
    // overwritten afterwards.
    interstitialOnScreen_ = ad->network;
    startTimer("onScreen", kTimeToAutocancelInterstitialOnScreen, [this] { interstitialOnScreen_ = nullptr; });
    // An earlier request for the tag is served by this ad too, and must not show a second one after it.
    screens_.find(tag)->showsWhenPrepared = false;

    safeCall([&] { ad->network->displayInterstitial(ad, tag); });
    screens_.remove(ad);
    // While the ad is marked as on screen this only lines the tag up; onClosed starts the work.
    queue(tag);
    queueEmptyScreens();
}

void QBInterstitial::onClosed() {
    if (configQB().debug && isOnScreen()) {
        print("QBAds :: Received didClose for network: {}", interstitialOnScreen_->name);
    }
    // Cleared before the event goes out, so that a listener asking for another interstitial is not
    // refused because of this one.
    interstitialOnScreen_ = nullptr;
    stopTimer("onScreen");
    safeCall([] { notifications().notify(kQBInterstitialClosedEvent); });
    startTimer(0ms, [this] { prepareNextScreen(); });
}

void QBInterstitial::onSystemEvent(const SystemEvent& event) {
    if (event.type == SystemEvent::Type::applicationSuspend) suspendTime_ = wallNow();
    if (event.type != SystemEvent::Type::applicationResume) return;

    const Seconds absence = wallNow() - suspendTime_;
    // An absence of 20s changes nothing, 45s counts a showing ad as closed, and 9h also has the
    // cached ads validated.
    if (absence > kSuspendTimeToMarkNoAdOnScreen && isOnScreen()) onClosed();
    if (absence > kSuspendTimeToInvalidateCheck) dropExpiredInterstitials();
}

void QBInterstitial::dropExpiredInterstitials() {
    // Collected first, because removing an ad changes the lists being walked. The set also has an
    // ad cached for several tags validated once.
    std::set<AdRef> cached;
    for (const auto& [tag, screen] : screens_.byTag) cached.insert(screen.ads.begin(), screen.ads.end());
    for (const AdRef& ad : cached) {
        if (!ad->network->validateCache(ad)) screens_.remove(ad);
    }
    queueEmptyScreens();
}

void QBInterstitial::queue(const std::string& tag) {
    // The flag keeps a tag from standing in the queue twice. The tag must be configured.
    if (!std::exchange(screens_.find(tag)->isQueued, true)) cacheQueue_.push_back(tag);
    prepareNextScreen();
}

void QBInterstitial::queueEmptyScreens() {
    for (auto& [tag, screen] : screens_.byTag) {
        if (screen.hasCache && !screen.best()) queue(tag);
    }
}

void QBInterstitial::prepareNextScreen() {
    if (isPreparing_ || cacheQueue_.empty() || isOnScreen()) return;
    isPreparing_ = true;
    // The tag stays at the front until onScreenPrepared pops it, so the callbacks need a copy.
    const std::string tag = cacheQueue_.front();
    Screen& screen = *screens_.find(tag);

    // Finishing on a timer lets this call return first; otherwise a row of failing tags would nest
    // ever deeper.
    const auto finish = [this](bool success) { startTimer(0ms, [this, success] { onScreenPrepared(success); }); };
    // Such a screen never shows anything, so nothing is fetched, but the tag still has to leave
    // the queue.
    if (screen.probability <= 0) return finish(false);

    const CachingPass pass{
        .timeToTryNext = kTimeToTryNext,
        .prepareTimeLimit = kPrepareTimeLimit,
        .screenTag = tag,
        .prepare = [tag](AdNetwork& network, const AdAnswer& answer) { network.prepareInterstitial(tag, answer); },
        .onPrepared = [this](const AdRef& ad) { screens_.add(ad); },
        .onComplete = finish};
    if (!startCachingPass(*this, screen.ordering, pass)) {
        print("QBAds :: WARNING :: No networks configured for {}", tag);
        // No pass has begun, so the queue would stay blocked by isPreparing_ without this.
        finish(false);
    }
}

void QBInterstitial::onScreenPrepared(bool success) {
    const std::string tag = cacheQueue_.front();
    cacheQueue_.pop_front();
    Screen& screen = *screens_.find(tag);
    screen.isQueued = false;
    // The flag is cleared before success is looked at, so a failed fetch also drops the waiting
    // request.
    if (std::exchange(screen.showsWhenPrepared, false) && success) startTimer(0ms, [this, tag] { decideDisplay(tag); });

    isPreparing_ = false;
    prepareNextScreen();
}

void QBInterstitial::printDebugInformation() {
    print("screensCache");
    for (const auto& [tag, screen] : screens_.byTag) {
        if (!screen.hasCache) continue;
        print("{}: ", tag);
        for (const AdRef& ad : screen.ads) {
            print("\t[{} - {}/{}]", fmt::ptr(ad.get()), ad->network->name, ad->screen.value_or("nil"));
        }
    }
}

}  // namespace qb

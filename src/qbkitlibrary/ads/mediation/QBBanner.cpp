/*
 * Runs the life of a banner: request, answer or timeout, rotation or backfill. showBanner opens a
 * numbered load, onAnswer matches answers to it, and settle closes it. Success starts the rotation
 * timer, whereas failure tries the networks in usedBackfill_'s complement by ascending priority. A
 * load stays open until it is settled, even when its banner has been hidden meanwhile, so that two
 * requests never overlap.
 */
#include "qbkitlibrary/ads/mediation/QBBanner.hpp"

#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {
namespace {

// A network that is silent for this long counts as failed.
constexpr Millis kBannerLoadTimeoutTime = 15s;
constexpr const char* bannerScreenTag = "BannerScreen";
constexpr const char* debugBannerKey = "dummyBanner";

}  // namespace

QBBanner::QBBanner()
    : Mediation({.type = AdType::banner,
                 .possibleNetworks = {"mopub", "mmedia", "smaato", "amazon", "inmobi", "adx-1", "adx-2", "startapp",
                                      debugBannerKey, "vmax"},
                 .debugNetwork = debugBannerKey,
                 .debugModeIgnoresList = true}) {}

AdCallbacks QBBanner::networkCallbacks() {
    return {.blockUI = [this] {
        // Keeps the timer from swapping the banner while the network blocks the UI.
        stopTimer("rotation");
        notifications().notify(kQBWillBlockUI);
    }};
}

void QBBanner::showBanner(std::optional<std::string> key) {
    if (!key) key = drawNetwork(bannerScreenTag);
    // Only one request waits: a later one overwrites it.
    if (load_) {
        nextRequest_ = std::move(key);
        return;
    }
    if (hasActiveBanner_) hideBanner();

    // In debug mode the requested key is ignored.
    currentNetwork_ = isDebugMode() ? debugBannerKey : *key;
    AdNetwork* network = findNetwork(currentNetwork_);
    if (!network) {
        return print("QBAds :: Warning : Trying to display banner from unavailable network or no network enabled");
    }

    // An answer is known by its load and not by the key that it carries, which lacks the list's instance suffix.
    const int number = ++loadCount_;
    // Set before the network is asked, so that an answer given within the call already finds its
    // load.
    load_ = Load{.number = number};
    hasActiveBanner_ = true;
    startTimer("timeout", kBannerLoadTimeoutTime, [this, number] { onAnswer(number, false); });
    network->showBanner(position_, anchorPoint_,
                        [this, number](bool loaded, const std::string&) { onAnswer(number, loaded); });
}

void QBBanner::hideBanner() {
    // Only marked, because the network may still answer. settle reads the mark and hides a banner
    // that arrives after all.
    if (load_) load_->isCanceled = true;
    nextRequest_.reset();
    stopTimer("rotation");
    // The flag is set only once a network was found, and loaded networks are never removed, so
    // this lookup succeeds.
    if (std::exchange(hasActiveBanner_, false)) findNetwork(currentNetwork_)->hideBanner();
}

void QBBanner::onAnswer(int loadNumber, bool loaded) {
    // If load 1 times out and load 2 is open, a late answer to load 1 carries the wrong number and
    // is dropped. The failure flag covers the short wait before settle.
    if (!load_ || load_->number != loadNumber || load_->hasFailed) {
        if (loaded) print("QBBanner :: Warning :: Somehow reached an unreachable state (late response)");
        return;
    }
    stopTimer("timeout");
    if (loaded) return settle(true);
    load_->hasFailed = true;
    // The delay lets the network's callback return before settle calls into networks again. load_
    // stays set until then, so new requests still wait.
    startTimer("failure", 1ms, [this] { settle(false); });
}

void QBBanner::settle(bool loaded) {
    // Clears load_ first, so that a showBanner call from here starts a load instead of queuing.
    const bool isWanted = !std::exchange(load_, std::nullopt)->isCanceled;
    if (loaded) {
        usedBackfill_.clear();
        if (isWanted) return startRotation();
        hasActiveBanner_ = true;  // It has appeared although its network was told to hide it.
    }
    // Copied because hideBanner resets it.
    const auto request = nextRequest_;
    hideBanner();
    if (request) {
        showBanner(request);
    } else if (isWanted) {
        startBackfill();
    }
}

void QBBanner::startRotation() {
    // A period of 0 or less leaves the banner in place.
    if (config_.cyclingPeriod <= 0s) return;
    startTimer("rotation", config_.cyclingPeriod, [this] {
        hideBanner();
        showBanner();
    });
}

void QBBanner::startBackfill() {
    std::map<double, std::string> byPriority;
    for (const auto& [key, network] : loadedNetworks()) {
        const double priority =
            network->getConfigurationField(AdType::banner, bannerScreenTag, &NetworkSettings::backfillPriority)
                .value_or(0);
        // For equal priorities the map keeps the first key in alphabetical order, and the other
        // gets its turn later. With a and b at 1 and c at 2, successive failures lead to a, b and
        // then c.
        if (priority > 0 && key != currentNetwork_ && !usedBackfill_.contains(key)) byPriority.emplace(priority, key);
    }
    // Nothing is scheduled after the last candidate, and the emptied set lets the next series of
    // failures use all networks again.
    if (byPriority.empty()) return usedBackfill_.clear();

    const std::string& next = byPriority.begin()->second;
    usedBackfill_.insert(next);
    showBanner(next);
}

}  // namespace qb

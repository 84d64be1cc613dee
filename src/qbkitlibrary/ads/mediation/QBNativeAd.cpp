/*
 * Serves native ad views from a cache per screen, and starts a caching pass whenever a screen is
 * configured or asked for a view. Each screen runs its own pass, guarded by its isFilling flag, so
 * a slow screen does not hold up the others.
 */
#include "qbkitlibrary/ads/mediation/QBNativeAd.hpp"

#include "qbkitlibrary/ads/mediation/CachingPass.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"

namespace qb {

QBNativeAd::QBNativeAd()
    : Mediation({.type = AdType::native, .possibleNetworks = {"pubnative"}, .defaults = {.backfillPriority = 1}}) {}

void QBNativeAd::addScreensInfo(const ScreenInfos& screenInfos) {
    for (const auto& [tag, info] : screenInfos) {
        screens_.configure(tag, newOrdering(tag, info.networks.value_or(std::vector<ScreenNetwork>{})));
        cacheScreen(tag);
    }
}

Ref<NativeAdView> QBNativeAd::createNative(const std::string& screenTag, const Json& params) {
    Screen* screen = findScreenOrWarn(screenTag);
    Ref<NativeAdView> view;
    if (const AdRef ad = screen ? screen->best() : nullptr) {
        safeCall([&] { view = ad->network->createNative(ad, screenTag, params); });
        // The ad is used up even if the network gave no view.
        screens_.remove(ad);
    }
    cacheScreen(screenTag);
    return view;
}

QBNativeAd::Screen* QBNativeAd::findScreenOrWarn(const std::string& tag) {
    Screen* screen = screens_.find(tag);
    if (!screen) print("QBAds - QBNativeAd :: WARNING :: Unknown screen {}", tag);
    return screen;
}

void QBNativeAd::cacheScreen(const std::string& tag) {
    Screen* screen = findScreenOrWarn(tag);
    // A pass that is still running will fill the cache, so a second one is not started.
    if (!screen || screen->isFilling) return;
    // The flag stays set only if a pass began, and its end clears it through the pointer. The
    // Screen must therefore stay at its address until then.
    screen->isFilling = startCachingPass(
        *this, screen->ordering,
        {.timeToTryNext = kTimeToTryNext,
         .prepareTimeLimit = kPrepareTimeLimit,
         .screenTag = tag,
         .prepare = [tag](AdNetwork& network, const AdAnswer& answer) { network.prepareNative(tag, answer); },
         .onPrepared = [this](const AdRef& ad) { screens_.add(ad); },
         .onComplete = [screen](bool) { screen->isFilling = false; }});
    if (!screen->isFilling) print("QBAds - QBNativeAd :: WARNING :: No networks configured for {}", tag);
}

}  // namespace qb

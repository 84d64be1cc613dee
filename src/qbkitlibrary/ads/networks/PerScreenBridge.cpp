/*
 * Keeps at most one ready interstitial per screen tag and translates between tags and the
 * plug-in's placement names. Preparing records which tag stands behind a placement, and the load
 * event uses that record to file a new ad under the tag. Displaying an ad or failing its
 * validation removes it, so the next preparation loads again.
 */
#include "qbkitlibrary/ads/networks/PerScreenBridge.hpp"

#include "qbkitlibrary/core/Strings.hpp"

namespace qb {

void PerScreenBridge::prepareInterstitial(const std::string& screenTag, AdAnswer answer) {
    const AdRef held = getPreparedInterstitial(screenTag);
    if (held || !plugin_) return answer(held);
    interstitialLoadedCallback_ = std::move(answer);
    screenNameMapping_[placementOf(screenTag)] = screenTag;
    plugin_->cacheInterstitial(placementOf(screenTag));
}

void PerScreenBridge::onInterstitialLoaded(bool loaded, const std::string& placement) {
    // With lower-case placements, "MainMenu" is requested as "mainmenu", and the mapping leads the
    // event back to "MainMenu". A placement that was not prepared here is filed under its own
    // name.
    const auto mapped = screenNameMapping_.find(placement);
    const std::string screenTag = mapped == screenNameMapping_.end() ? placement : mapped->second;
    AdRef ad;
    if (loaded) {
        ad = interstitialStorage_[screenTag] = std::make_shared<Ad>();
        ad->screen = screenTag;
    }
    // Calls a copy, so the answer may prepare another screen and replace the member while it runs.
    if (const AdAnswer answer = interstitialLoadedCallback_) safeCall(answer, ad);
}

AdRef PerScreenBridge::getPreparedInterstitial(const std::string& screenTag) {
    const auto found = interstitialStorage_.find(screenTag);
    return found == interstitialStorage_.end() ? nullptr : found->second;
}

void PerScreenBridge::displayInterstitial(const AdRef& ad, const std::string&) {
    // Erasing comes first and decides: without a stored ad for the screen nothing is shown.
    if (ad && ad->screen && interstitialStorage_.erase(*ad->screen) > 0) showPlacement(placementOf(*ad->screen));
}

bool PerScreenBridge::validateCache(const AdRef& ad) {
    if (!plugin_ || !ad || !ad->screen || plugin_->hasInterstitialReady(placementOf(*ad->screen))) return true;
    interstitialStorage_.erase(*ad->screen);
    return false;
}

std::string PerScreenBridge::placementOf(const std::string& screenTag) const {
    return traits_.hasLowerCasePlacements ? lowerCase(screenTag) : screenTag;
}

}  // namespace qb

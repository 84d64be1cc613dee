#include "qbkitlibrary/ads/debug/DebugNetworks.hpp"

#include "qbkitlibrary/ads/debug/AdPlaceholders.hpp"

namespace qb {

void QBDummyBanner::showBanner(Point position, AnchorPoint anchorPoint, BannerAnswer answer) {
    constexpr Size size{320, 50};
    hideBanner();
    banner_ = newBannerPlaceholder(size);
    banner_->setPosition(position - Point{anchorPoint.dx * size.width, anchorPoint.dy * size.height});
    answer(true, "dummyBanner");
}

bool QBDummyInterstitial::init(const Json&, const AdCallbacks& callbacks) {
    if (callbacks.closeInterstitial) close_ = callbacks.closeInterstitial;
    return true;
}

void QBDummyInterstitial::prepareInterstitial(const std::string& screenTag, AdAnswer answer) {
    constexpr int kMinDelay = 1500;
    constexpr int kMaxDelay = 2500;
    if (const AdRef ad = getPreparedInterstitial(screenTag)) return answer(ad);
    QBTimer::performWithDelay(*this, Millis(randomSource().integer(kMinDelay, kMaxDelay)), [this, screenTag, answer] {
        const AdRef ad = held_.try_emplace(screenTag, std::make_shared<Ad>()).first->second;
        ad->screen = screenTag;
        answer(ad);
    });
}

AdRef QBDummyInterstitial::getPreparedInterstitial(const std::string& screenTag) {
    return held_.contains(screenTag) ? held_.at(screenTag) : nullptr;
}

void QBDummyInterstitial::displayInterstitial(const AdRef& ad, const std::string&) {
    held_.erase(ad->screen.value());
    showInterstitialPlaceholder(*ad->screen, close_);
}

bool QBDummyInterstitial::validateCache(const AdRef& ad) {
    held_.erase(ad->screen.value());
    return false;
}

void QBDummyIncentivizedInterstitial::prepareIncentivizedInterstitial(AdAnswer answer) {
    constexpr Millis kDownloadDelay = 2s;
    if (held_) return answer(AdRef(held_));
    if (download_) return;
    download_ = QBTimer::performWithDelay(*this, kDownloadDelay, [this, answer] {
        held_ = std::make_shared<Ad>();
        answer(AdRef(held_));
    });
}

void QBDummyIncentivizedInterstitial::showIncentivizedInterstitial(const AdRef& ad, RewardAnswer answer) {
    if (!ad || ad != held_) return;
    held_.reset();
    showVideoPlaceholder([this, answer](bool watched) {
        QBTimer::performWithDelay(*this, 0ms, [answer, watched] { answer(watched); });
    });
}

}  // namespace qb

#include "qbkitlibrary/ads/QBAds.hpp"

#include "engine/net/Http.hpp"
#include "qbkitlibrary/ads/QBAdsConfig.hpp"
#include "qbkitlibrary/ads/mediation/QBAdsMoreGames.hpp"
#include "qbkitlibrary/ads/mediation/QBBanner.hpp"
#include "qbkitlibrary/ads/mediation/QBIncentivizedInterstitial.hpp"
#include "qbkitlibrary/ads/mediation/QBInterstitial.hpp"
#include "qbkitlibrary/ads/mediation/QBNativeAd.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"

namespace qb {
namespace {

/// A real list is a few thousand bytes. It is applied within one frame, which a huge one must not stall.
constexpr std::size_t maxAdsListBytes = 256 << 10;

QBAdsConfig providedAdsConfig() {
    const auto* config = findModule<QBAdsConfig>();
    return config ? *config : QBAdsConfig{};
}

std::optional<std::string> adsListAddress() {
    const QBAdsConfig config = providedAdsConfig();
    const auto& keys = QBConfigSelectorByStore::defaultMappings.ads;
    const std::map<std::string_view, std::optional<std::string>> byKey{{keys.apple, config.urliOS},
                                                                       {keys.google, config.urlAndroid},
                                                                       {keys.amazon, config.urlAmazon},
                                                                       {keys.microsoft, config.urlMicrosoft}};
    const auto* address = require<QBConfigSelectorByStore>().indexTable(byKey, keys);
    return address ? *address : std::nullopt;
}

void applyAdConfigs(const AdsList::Configs& configs) {
    if (configs.debug && configQB().debug && !(platform().simulator && providedAdsConfig().disableDummyOnSimulator)) {
        print("QBAds :: Warning ::  Using Dummy Ads !!!");
        require<QBBanner>().setDebugMode(true);
        require<QBInterstitial>().setDebugMode(true);
        require<QBIncentivizedInterstitial>().setDebugMode(true);
    }
    if (configs.banner) require<QBBanner>().setConfiguration(*configs.banner);
    if (configs.interstitial) require<QBInterstitial>().setConfiguration(*configs.interstitial);
    if (configs.hasIncentivizedInterstitial) require<QBIncentivizedInterstitial>().setConfiguration();
    if (configs.moreGames) require<QBAdsMoreGames>().setConfiguration(*configs.moreGames);
    if (configs.hasNative) require<QBNativeAd>().setConfiguration();
}

Mediation& mediationOf(AdType type) {
    switch (type) {
        case AdType::banner: return require<QBBanner>();
        case AdType::interstitial: return require<QBInterstitial>();
        case AdType::moreGames: return require<QBAdsMoreGames>();
        case AdType::incentivizedInterstitial: return require<QBIncentivizedInterstitial>();
        case AdType::native: break;
    }
    return require<QBNativeAd>();
}

void applyAdsList(const AdsList& list) {
    applyAdConfigs(list.configs);
    for (const NetworkInfo& network : list.networks) {
        for (const AdType type : network.types) mediationOf(type).addNetwork(network);
        for (const std::string& type : network.printedTypes) print("{} network", type);
    }
    if (list.interstitials) require<QBInterstitial>().addScreensInfo(*list.interstitials);
    require<QBIncentivizedInterstitial>().setup();
    if (list.native) require<QBNativeAd>().addScreensInfo(*list.native);
}

}  // namespace

QBAds::QBAds() {
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationSuspend) hideBanner();
    });
    require<QBInterstitial>();  // It measures suspensions from the start.
    init();
}

void QBAds::init() {
    const auto address = adsListAddress();
    if (!address) return sendErrorHit(fmt::format("Missing ads url for store '{}'.", currentStoreName()));
    if (address->empty()) return;
    http().request({.url = *address, .maxBytes = maxAdsListBytes},
                   {*this, [this](const HttpResponse& response) { onListReceived(response); }});
}

void QBAds::onListReceived(const HttpResponse& response) {
    if (!response.isSuccess() || response.body.empty()) {
        return print("QBAds :: Error ::  Download of ads information failed");
    }
    const auto list = AdsList::parse(response.body);
    if (!list) return print("QBAds :: Error :: Ad info response contained invalid json");
    applyAdsList(*list);
}

void QBAds::showBanner() {
    if (!std::exchange(showingBanner_, true)) require<QBBanner>().showBanner();
}

void QBAds::hideBanner() {
    if (std::exchange(showingBanner_, false)) require<QBBanner>().hideBanner();
}

void QBAds::setBannerPosition(double x, double y) {
    const bool wasShowing = showingBanner_;
    hideBanner();
    require<QBBanner>().setBannerPosition({x, y});
    if (wasShowing) showBanner();
}

void QBAds::setBannerAnchorPoint(AnchorPoint anchorPoint) { require<QBBanner>().setAnchorPoint(anchorPoint); }

bool QBAds::showInterstitial(const std::string& screenTag) {
    hideBanner();
    return require<QBInterstitial>().showInterstitial(screenTag);
}

bool QBAds::hasInterstitialReadyForScreen(const std::string& screenTag) {
    return require<QBInterstitial>().hasInterstitialReady(screenTag) != nullptr;
}

void QBAds::ignorePendingInterstitial() { require<QBInterstitial>().ignorePendingInterstitial(); }

std::vector<IncentivizedOfferType> QBAds::getIncentivizedOfferTypesAvaible() {
    if (!require<QBIncentivizedInterstitial>().hasOfferAvailable()) return {};
    return {IncentivizedOfferType::kQBAdsIncentivizedInterstitialType};
}

void QBAds::showIncentivizedOffer(const std::function<void(bool)>& callback, IncentivizedOfferType,
                                  const IncentivizedOfferParams& params) {
    expect(callback, "QBAds :: Error :: showIncentivizedInterstitial requires a callback function");
    const auto report = [callback, label = "Reward : " + params.reward](bool completed) {
        analytics().sendEventHit("QB-Ads", completed ? "Accepted and Watched Ad" : "Accepted and Skipped Ad", label);
        callback(completed);
    };
    require<QBIncentivizedInterstitial>().showIncentivizedInterstitial(
        [report](bool completed) { safeCall(report, completed); });
}

Ref<NativeAdView> QBAds::createNative(const std::string& screenTag) { return createNative(screenTag, Json::object()); }

Ref<NativeAdView> QBAds::createNative(const std::string& screenTag, const Json& params) {
    return require<QBNativeAd>().createNative(screenTag, params);
}

bool QBAds::hasMoreGamesNetwork() { return require<QBAdsMoreGames>().hasMoreGamesNetwork(); }

void QBAds::showMoreGames() { require<QBAdsMoreGames>().showMoreGames(); }

}  // namespace qb

/*
 * Describes in one table how each ad network is driven, and turns a network's parameters into the
 * arguments its plug-in starts with. bridgeTraits finds the entry for a key; setupFor then checks
 * that entry's requirement and either runs its setUp function or passes the required parameters on
 * in order. The functions here start nothing: AdBridge::init acts on the setup they return, and an
 * empty one means that the network is not started.
 */
#include "qbkitlibrary/ads/networks/BridgeTraits.hpp"

#include <algorithm>
#include <map>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

using MaybeSetup = std::optional<BridgeSetup>;

constexpr Size phoneBanner{320, 50};
constexpr Size largeBanner{728, 90};

bool onPhone() { return !platform().tablet; }

// The plug-in tells arguments apart by position, so a missing parameter keeps its place as null.
// With only a bannerId of "a", the keys bannerId and interstitialId give ["a", null].
Json parametersInOrder(const Json& params, const std::vector<const char*>& keys) {
    Json arguments = Json::array();
    for (const char* key : keys) arguments.push_back(memberOf(params, key));
    return arguments;
}

/// The parameter "phone..." or "tablet...", whichever fits the device.
const Json& deviceParameter(const Json& params, const std::string& name) {
    // The name starts with a capital: "BannerId" becomes "phoneBannerId" or "tabletBannerId". The
    // result refers into params, which must outlive it.
    return memberOf(params, (onPhone() ? "phone" : "tablet") + name);
}

std::string tabletBannerSize(const Json& params) { return textOf(params, "tabletBannerSize").value_or("smallBanner"); }

std::string bannerSizeName(const Json& params) { return onPhone() ? "phone" : tabletBannerSize(params); }

/// The banner of a network that offers tablets a small size of its own and the large one.
Size bannerOnDevice(const Json& params, Size smallOnTablets) {
    if (onPhone()) return phoneBanner;
    // With a small size of 480 by 60, a tablet gets that when no size is named. Any name other
    // than "smallBanner" gives 728 by 90.
    return tabletBannerSize(params) == "smallBanner" ? smallOnTablets : largeBanner;
}

/// A network that has an id for each ad type serves only the types whose id it is given.
BridgeSetup limitedToIds(const Json& bannerId, const Json& interstitialId, BridgeSetup setup) {
    // Without banner arguments AdBridge::showBanner answers false at once. Without
    // canLoadInterstitials a request for an interstitial is answered with none.
    if (bannerId.is_null()) setup.bannerArguments.reset();
    setup.canLoadInterstitials = !interstitialId.is_null();
    return setup;
}

BridgeSetup setUpFromTwoIds(const Json& params, Json bannerArguments) {
    return limitedToIds(memberOf(params, "bannerId"), memberOf(params, "interstitialId"),
                        {.initArguments = parametersInOrder(params, {"bannerId", "interstitialId"}),
                         .bannerSize = bannerOnDevice(params, {480, 60}),
                         .bannerArguments = std::move(bannerArguments)});
}

MaybeSetup setUpAdX(const Json& params) { return setUpFromTwoIds(params, Json::array({bannerSizeName(params)})); }

MaybeSetup setUpMMedia(const Json& params) {
    // This plug-in takes the kind of device and the tablet size as two arguments, where setUpAdX
    // sends a single name.
    return setUpFromTwoIds(params, Json::array({onPhone(), tabletBannerSize(params)}));
}

MaybeSetup setUpAdcolony(const Json& params) {
    Json arguments = parametersInOrder(params, {"appId", "interstitialZoneID", "rewardedZoneID"});
    // Without build settings the version is left blank, and the network is still set up.
    const std::string version = buildSettings() ? buildSettings()->version : "";
    // The options go in front, so the order is options, appId, interstitialZoneID, rewardedZoneID.
    arguments.insert(arguments.begin(), fmt::format("version:{},store:{}", version, currentStoreName()));
    return BridgeSetup{.initArguments = arguments};
}

MaybeSetup setUpAmazon(const Json& params) {
    return BridgeSetup{.initArguments = parametersInOrder(params, {"appId"}),
                       .bannerSize = bannerOnDevice(params, {600, 90}),
                       .bannerArguments = Json::array({onPhone(), tabletBannerSize(params)})};
}

MaybeSetup setUpInMobi(const Json& params) {
    const std::map<std::string, Size> sizes{
        {"phone", phoneBanner}, {"smallBanner", {468, 60}}, {"largeBanner", largeBanner}};
    const std::string size = bannerSizeName(params);
    // Checked here so that a misspelt size fails with a message that names it, before the lookup
    // below. On a phone the name is "phone", so a wrong tabletBannerSize goes unnoticed there.
    expect(sizes.contains(size),
           "QBAds :: Error :: QBInMobi received unknown bannerSize: {} (tablet: {}, info.tabletBannerSize: {})", size,
           platform().tablet, tabletBannerSize(params));
    return BridgeSetup{.initArguments = parametersInOrder(params, {"appId"}),
                       .bannerSize = sizes.at(size),
                       .bannerArguments = Json::array({size})};
}

MaybeSetup setUpMoPub(const Json& params) {
    // Only the ids for the current kind of device are read; those for the other kind are ignored.
    const Json& bannerId = deviceParameter(params, "BannerId");
    const Json& interstitialId = deviceParameter(params, "InterstitialId");
    BridgeSetup setup{.initArguments = Json::array({interstitialId, configQB().appstoreID}),
                      .bannerSize = bannerOnDevice(params, largeBanner),
                      .bannerArguments = Json::array({bannerId, onPhone()})};
    // The plug-in's init is then not called at all. Banners still work, because their id travels
    // with each showBanner.
    if (interstitialId.is_null()) setup.initArguments.reset();
    return limitedToIds(bannerId, interstitialId, setup);
}

MaybeSetup setUpSmaato(const Json& params) {
    const Json& bannerId = deviceParameter(params, "BannerId");
    const Json& interstitialId = deviceParameter(params, "InterstitialId");
    // A setting that is no number is sent as 0.
    const double publisherId = toNumber(hostSetting("ads.smaatoPublisherId")).value_or(0);
    return limitedToIds(bannerId, interstitialId,
                        {.initArguments = Json::array({publisherId, bannerId, interstitialId}),
                         .bannerSize = bannerOnDevice(params, largeBanner),
                         .bannerArguments = Json::array({onPhone()})});
}

MaybeSetup setUpStartApp(const Json& params) {
    // Sizes missing here, such as the phone default "smallPortrait", are laid out as 320 by 50,
    // while the plug-in still gets the name as given.
    const std::map<std::string, Size> sizes{
        {"smallLandscape", {480, 50}}, {"largePortrait", {768, 90}}, {"largeLandscape", {1024, 90}}};
    const std::string size = onPhone() ? textOf(params, "phoneBannerSize").value_or("smallPortrait")
                                       : textOf(params, "tabletBannerSize").value_or("largePortrait");
    return BridgeSetup{.initArguments = parametersInOrder(params, {"devId", "appId"}),
                       .bannerSize = sizes.contains(size) ? sizes.at(size) : phoneBanner,
                       .bannerArguments = Json::array({size})};
}

MaybeSetup setUpSupersonic(const Json& params) {
    // Without the id no setup is returned, so AdBridge::init answers false and a later init asks
    // for it again.
    const auto userId = require<QBNativeInfo>().getAdvertisingId();
    if (userId) return BridgeSetup{.initArguments = Json::array({*userId, memberOf(params, "appKey")})};
    print("QBAds :: Warning :: Failed to get Advertising Id - Skipping Supersonic Init");
    return std::nullopt;
}

// The banner arguments are an empty array, not absent: absent ones would make AdBridge::showBanner
// refuse.
MaybeSetup setUpVmax(const Json& params) {
    return BridgeSetup{.initArguments = parametersInOrder(params, {"bannerId", "interstitialId"}),
                       .bannerArguments = Json::array()};
}

// Fields that an entry leaves out keep the defaults of BridgeTraits. An entry without setUp starts
// with its allOf parameters in the order listed, so that order is part of what its plug-in
// expects; "applovin" lists none and starts with an empty array. Designated initialisers must
// follow the order in which the fields are declared.
std::vector<BridgeTraits> allBridgeTraits() {
    using enum BridgeTraits::Readiness;
    const std::vector twoIds{"bannerId", "interstitialId"};
    // One id is enough, even one for the other kind of device. A tablet given only phoneBannerId
    // passes the check, and limitedToIds then switches off both its banners and its interstitials.
    const std::vector fourIds{"phoneBannerId", "phoneInterstitialId", "tabletBannerId", "tabletInterstitialId"};
    return {
        {.key = "adx",
         .pluginName = "QBNAdXFactory",
         .requirement = {.anyOf = twoIds,
                         .message = "QBAds :: Error :: QBAdX requires at least a bannerId or an interstitialId"},
         .setUp = setUpAdX,
         .hasBanners = true,
         .answersWithInstanceKey = true},
        {.key = "adcolony",
         .pluginName = "QBNAdcolony",
         .setUp = setUpAdcolony,
         .interstitials = asked,
         .rewardedVideos = assumed,
         .playsVideo = true,
         .blocksUI = false},
        {.key = "amazon",
         .pluginName = "QBNAmazonAds",
         .requirement = {.allOf = {"appId"},
                         .message = "QBAds :: Error :: QBNAmazonAds requires appId",
                         .onlyWithPlugin = true},
         .setUp = setUpAmazon,
         .hasBanners = true,
         .interstitials = never,
         .takesContentPositions = true},
        {.key = "applovin",
         .pluginName = "QBNAppLovin",
         .rewardedVideos = event,
         .playsVideo = true,
         .blocksUI = false},
        {.key = "chartboost",
         .pluginName = "QBNChartboost",
         .requirement = {.allOf = {"appId", "appSignature"}, .message = "QBChartboost - missing app info"},
         .rewardedVideos = event,
         .playsVideo = true},
        {.key = "inmobi",
         .pluginName = "QBNInMobi",
         .requirement = {.allOf = {"appId"},
                         .message = "QBAds :: Error :: QBInMobi requires appId",
                         .onlyWithPlugin = true},
         .setUp = setUpInMobi,
         .hasBanners = true},
        {.key = "mmedia",
         .pluginName = "QBNMMedia",
         .requirement = {.anyOf = twoIds,
                         .message = "QBAds :: Error :: QBMMedia requires at least a bannerId or an interstitialId"},
         .setUp = setUpMMedia,
         .hasBanners = true},
        {.key = "mopub",
         .pluginName = "QBNMoPub",
         .requirement = {.anyOf = fourIds,
                         .message = "QBAds :: Error :: QBMoPub requires at least one bannerId or one interstitialId"},
         .setUp = setUpMoPub,
         .hasBanners = true,
         .playsVideo = true},
        {.key = "mobilecore", .pluginName = "QBNMobileCore", .blocksUI = false, .swallowsBackKey = true},
        {.key = "playhaven",
         .pluginName = "QBNPlayhaven",
         .requirement = {.allOf = {"appToken", "appSecret"}, .message = "QBPlayhaven - missing app info"},
         .hasLowerCasePlacements = true},
        {.key = "smaato",
         .pluginName = "QBNSmaato",
         .requirement = {.anyOf = fourIds,
                         .message = "QBAds :: Error :: QBSmaato requires at least one bannerId or one interstitialId"},
         .setUp = setUpSmaato,
         .hasBanners = true},
        {.key = "startapp",
         .pluginName = "QBNStartApp",
         .requirement = {.allOf = {"devId", "appId"},
                         .message = "QBAds :: Error :: QBStartApp requires devId and appId",
                         .onlyWithPlugin = true},
         .setUp = setUpStartApp,
         .hasBanners = true},
        {.key = "supersonic",
         .pluginName = "plugin.supersonic",
         .setUp = setUpSupersonic,
         .interstitials = asked,
         .rewardedVideos = asked,
         .playsVideo = true,
         .blocksUI = false},
        {.key = "vmax", .pluginName = "QBNVmax", .setUp = setUpVmax, .hasBanners = true},
        {.key = "vungle",
         .pluginName = "QBNVungle",
         .requirement = {.allOf = {"appId"}, .message = "QBVungle - missing app info"},
         .playsVideo = true},
    };
}

}  // namespace

const BridgeTraits& bridgeTraits(std::string_view key) {
    // Built at the first call and kept until the program ends, because each AdBridge holds a
    // reference to its entry.
    static const std::vector<BridgeTraits> table = allBridgeTraits();
    // The key must match exactly: "adx" is found, "adx-1" is not.
    const auto found = std::ranges::find(table, key, &BridgeTraits::key);
    expect(found != table.end(), "QBAds :: Error :: there is no bridge for '{}'", key);
    return *found;
}

std::optional<BridgeSetup> BridgeTraits::setupFor(const Json& networkParams, bool hasPlugin) const {
    // Comes before the parameter check, so these networks are skipped quietly where their plug-in
    // is absent. Without plug-in and appId, "amazon" gives no setup while "vungle" throws.
    if (!hasPlugin && requirement.onlyWithPlugin) return std::nullopt;
    // A parameter set to null counts as missing.
    const auto isGiven = [&](const char* name) { return !memberOf(networkParams, name).is_null(); };
    // none_of is true for an empty list, so anyOf is tested for emptiness first; otherwise a
    // network without requirements would throw.
    if (!std::ranges::all_of(requirement.allOf, isGiven) ||
        (!requirement.anyOf.empty() && std::ranges::none_of(requirement.anyOf, isGiven))) {
        throw Error(requirement.message);
    }
    // Past this point a plug-in exists, so the setUp functions need not consider its absence.
    if (!hasPlugin) return std::nullopt;
    return setUp ? setUp(networkParams)
                 : BridgeSetup{.initArguments = parametersInOrder(networkParams, requirement.allOf)};
}

}  // namespace qb

/*
 * Prepares native ads for the configured screens and turns them into icon views. Initialisation
 * keeps the token and the screens with a usable icon size; preparing builds a request from them
 * and lets the client fetch the ad with its pictures; creating shows the downloaded icon at the
 * screen's size. Before initialisation no screen is known, so preparing answers with null.
 */
#include "qbkitlibrary/ads/networks/QBPubNative.hpp"

#include <cmath>

#include "qbkitlibrary/ads/NativeAdView.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {
namespace {

// Carries the fetched ad through the general ad handle, so that createNative can cast it back.
struct PreparedNativeAd : Ad {
    PubNativeAd ad;
};

}  // namespace

bool QBPubNative::init(const Json& networkParams, const AdCallbacks&) {
    if (appToken_) return true;
    appToken_ = textOf(networkParams, "app_token");
    expect(appToken_, "PubNative: app_token missing");
    for (const auto& [tag, entry] : memberOf(networkParams, "screens").items()) {
        if (const auto settings = readScreenSettings(entry)) screens_[tag] = *settings;
    }
    return true;
}

std::optional<QBPubNative::ScreenSettings> QBPubNative::readScreenSettings(const Json& entry) {
    const Json& size = memberOf(entry, "icon_size");
    // A side that cannot be read counts as 0 and fails the check below. Such a screen is left out
    // of the map and gets null answers.
    ScreenSettings settings{.iconSize = {numberOf(size, "width").value_or(0), numberOf(size, "height").value_or(0)}};
    if (settings.iconSize.width <= 0 || settings.iconSize.height <= 0) return std::nullopt;
    for (const auto& [parameter, value] : memberOf(entry, "parameters").items()) {
        settings.parameters[parameter] = parameterText(value);
    }
    return settings;
}

PubNativeClient::Parameters QBPubNative::requestParameters(const ScreenSettings& screen) const {
    auto parameters = screen.parameters;
    // Inserting keeps what the screen configured, so its own "banner_size" wins over 1200x627. The
    // icon size below is assigned instead and replaces any configured one: 64.3 by 50 gives
    // "128x100".
    parameters.insert({{"app_token", *appToken_},
                       {"bundle_id", buildSettings() ? buildSettings()->bundleId : ""},
                       {"ad_count", "1"},
                       {"banner_size", "1200x627"}});
    if (const auto id = platform().android ? require<QBNativeInfo>().getAdvertisingId() : std::nullopt) {
        parameters.emplace("android_advertiser_id", *id);
    }
    // Twice the size at which it is shown keeps it sharp on dense screens.
    parameters["icon_size"] =
        fmt::format("{:.0f}x{:.0f}", std::floor(2 * screen.iconSize.width), std::floor(2 * screen.iconSize.height));
    return parameters;
}

void QBPubNative::prepareNative(const std::string& screenTag, AdAnswer answer) {
    if (!screens_.contains(screenTag)) {
        // Answers through a timer, so that the caller does not get its answer in the middle of its
        // own call.
        QBTimer::performWithDelay(*this, 0ms, [answer] { answer(nullptr); });
        return;
    }
    const auto onAd = [screenTag, answer](const std::optional<PubNativeAd>& ad) {
        if (!ad) return answer(nullptr);
        const auto prepared = std::make_shared<PreparedNativeAd>();
        prepared->screen = screenTag;
        prepared->ad = *ad;
        answer(prepared);
    };
    client_.request(requestParameters(screens_.at(screenTag)), {*this, onAd});
}

Ref<NativeAdView> QBPubNative::createNative(const AdRef& prepared, const std::string& screenTag, const Json&) {
    // The ad must not be null and must come from prepareNative; the cast throws std::bad_cast for
    // another kind of ad. The screen lookup below likewise throws for a tag that is not
    // configured.
    const PubNativeAd& ad = dynamic_cast<const PreparedNativeAd&>(*prepared).ad;
    auto icon = newImageRect(ad.icon.filename, screens_.at(screenTag).iconSize, ad.icon.baseDir);
    expect(icon, "PubNative: the icon of an ad cannot be loaded");
    // Comes after the icon check, so that an ad whose picture cannot be loaded is not counted as
    // an impression.
    ad.confirmImpression();
    // The view's action holds its own copy of the ad and does not depend on the prepared one
    // staying alive.
    return make<NativeAdView>(std::move(icon), [ad] { ad.open(); });
}

}  // namespace qb

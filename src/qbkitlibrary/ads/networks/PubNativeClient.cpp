/*
 * Asks a server for native ads, picks the first entry with an acceptable click address, and
 * downloads its icon and then its optional banner before answering. Each step starts from the
 * response to the one before and carries the listener along; a failed step ends the chain with an
 * empty answer. The finished ad opens its link and reports its impression without the client.
 */
#include "qbkitlibrary/ads/networks/PubNativeClient.hpp"

#include <nlohmann/json.hpp>

#include "engine/native/Native.hpp"
#include "engine/net/Digest.hpp"
#include "engine/net/Http.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/ads/AdLinks.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {
namespace {

// 2 << 20 is 2,097,152 bytes, one limit for the ad list, each picture and the impression's
// response.
constexpr std::size_t maxNativeAdBytes = 2 << 20;

std::string addressIn(const Json& entry, const std::string& key) { return textOf(entry, key).value_or(""); }

/// Named by a digest, so that no address can choose a path.
FileRef nativeAdPicture(const std::string& url) { return {"QBNativeAd-" + sha1Hex(url) + ".png"}; }

std::string nativeAdRequestAddress(const PubNativeClient::Parameters& parameters) {
    std::string address = hostSetting("ads.pubnativeUrl");
    if (address.empty()) return address;
    for (const auto& [name, value] : parameters) {
        // The first parameter gets '?' only if the configured address has none yet: "a" becomes
        // "a?x=1&y=2", while "a?k=0" becomes "a?k=0&x=1&y=2".
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += urlEscape(name, UrlEscaping::unreserved) + "=" + urlEscape(value, UrlEscaping::unreserved);
    }
    return address;
}

}  // namespace

void PubNativeAd::open() const { native().openUrl(link); }

void PubNativeAd::confirmImpression() const {
    if (!impressionUrl.empty()) http().request({.url = impressionUrl, .maxBytes = maxNativeAdBytes});
}

void PubNativeClient::request(Parameters parameters, const Listener& listener) {
    // Inserting leaves existing keys alone, so a caller's own "locale" wins over the device's.
    parameters.insert({{"os", device().platformName},
                       {"os_version", device().platformVersion},
                       {"device_model", device().model},
                       {"locale", device().language}});

    const auto onResponse = [this, listener](const HttpResponse& response) {
        const Json reply = response.isSuccess() ? decodeJson(response.body) : Json();
        for (const Json& entry : memberOf(reply, "ads")) {
            // Returning here commits to this entry: if its pictures fail to download, the listener
            // hears nullopt and later entries are not tried.
            if (isWebOrStoreAddress(addressIn(entry, "click_url"))) return fetchPictures(entry, listener);
        }
        listener(std::nullopt);
    };
    http().request({.url = nativeAdRequestAddress(parameters), .maxBytes = maxNativeAdBytes}, {*this, onResponse});
}

void PubNativeClient::fetchPictures(const Json& entry, const Listener& listener) {
    const std::string iconUrl = addressIn(entry, "icon_url");
    const std::string bannerUrl = addressIn(entry, "banner_url");
    const PubNativeAd ad{.icon = nativeAdPicture(iconUrl),
                         .banner = bannerUrl.empty() ? std::nullopt : std::optional(nativeAdPicture(bannerUrl)),
                         .link = addressIn(entry, "click_url"),
                         .impressionUrl = addressIn(entry, "impression_url")};

    // The downloads run one after the other, so a failure of either answers the listener once, and
    // the ad is handed over only when the files it names have been saved.
    download(iconUrl, listener, [this, ad, bannerUrl, listener] {
        if (!ad.banner) return listener(ad);
        download(bannerUrl, listener, [ad, listener] { listener(ad); });
    });
}

void PubNativeClient::download(const std::string& url, const Listener& listener, const std::function<void()>& then) {
    const auto onResponse = [listener, then](const HttpResponse& response) {
        response.isSuccess() ? then() : listener(std::nullopt);
    };
    // The file name comes from the same function that filled the ad's icon and banner, which is
    // how those references find the download.
    http().request({.url = url, .saveAs = nativeAdPicture(url), .maxBytes = maxNativeAdBytes}, {*this, onResponse});
}

}  // namespace qb

/*
 * Checks the links of advertisements and rewrites those to a store for its application. Both
 * public functions parse the link first and refuse what does not parse. storeApplicationLink then
 * chooses by scheme and host, but edits the original text.
 */
#include "qbkitlibrary/ads/AdLinks.hpp"

#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Strings.hpp"

namespace qb {
namespace {

bool isWebPage(const engine::Url& url) { return (url.scheme == "http" || url.scheme == "https") && !url.host.empty(); }

// Compares whole hosts without regard to case, so a subdomain does not match. A link without a
// host never matches, even if the setting is empty.
bool isOnStoreHost(const engine::Url& url, const std::string& hostKey) {
    return !url.host.empty() && lowerCase(url.host) == lowerCase(hostSetting(hostKey));
}

std::string appleStoreLink(std::string link) {
    const std::string scheme = "itms-apps";
    link.replace(0, link.find(':'), scheme);
    for (const std::string web : {"http://", "https://"}) {
        for (auto at = link.find(web); at != std::string::npos; at = link.find(web, at)) {
            link.replace(at, web.size(), scheme + "://");
        }
    }
    return link;
}

// The id must be the first parameter. "?id=a.b?x=1" gives "a.b", "?id=a.b&x=1" keeps its "&x=1",
// and "?x=1&id=a.b" gives nothing.
std::optional<std::string> googleStoreLink(const std::string& link) {
    constexpr std::string_view marker = "?id=";
    const auto at = link.find(marker);
    if (at == std::string::npos) return std::nullopt;
    const std::string rest = link.substr(at + marker.size());
    return "market://details?id=" + rest.substr(0, rest.find('?'));
}

}  // namespace

bool isWebOrStoreAddress(const std::string& link) {
    const auto url = engine::Url::parse(link);
    return url && (isWebPage(*url) || url->scheme == "itms-apps" || url->scheme == "market" || url->scheme == "amzn");
}

std::optional<std::string> storeApplicationLink(const std::string& link) {
    const auto url = engine::Url::parse(link);
    if (!url) return std::nullopt;
    if ((isWebPage(*url) || url->scheme == "itms-apps") && isOnStoreHost(*url, "ads.appleStoreHost")) {
        return appleStoreLink(link);
    }
    // A market link is accepted by its scheme alone, whereas the itms-apps links above must also
    // name the store's host.
    if (url->scheme == "market" || (isWebPage(*url) && isOnStoreHost(*url, "ads.googleStoreHost"))) {
        return googleStoreLink(link);
    }
    return std::nullopt;
}

}  // namespace qb

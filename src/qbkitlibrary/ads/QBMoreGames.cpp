#include "qbkitlibrary/ads/QBMoreGames.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/ads/AdLinks.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/ads/QBAdsConfig.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/engagement/contents/QBContentWebview.hpp"

namespace qb {
namespace {

/// Says whether a link loads in the page. The closing link and the stores' links end the page instead.
bool filterMoreGamesLink(QBContentWebview& page, const UrlRequest& request) {
    if (request.errorCode) return false;
    const auto storeLink = storeApplicationLink(request.url);
    if (!storeLink && !request.url.starts_with("hostkit:close")) return true;

    page.startTimer(1ms, [&page] { page.finish(); });
    if (storeLink) native().openUrl(*storeLink);
    return false;
}

}  // namespace

QBMoreGames::QBMoreGames() {
    if (const auto* config = findModule<QBMoreGamesConfig>()) {
        configuredUrl_ = config->url;
    } else {
        print("WARNING : QBMoreGamesConfig not found");
    }
    require<QBAds>();
}

Json QBMoreGames::open(const std::optional<std::string>& url) {
    analytics().sendEventHit("QB-General", "Opened More Games");
    if (platform().winphone) return dispatchWPEvent("WP8-WPMoreGames");

    notifications().notify(kMoreGamesOpenedNotification);
    if (ads().hasMoreGamesNetwork()) {
        ads().showMoreGames();
    } else {
        openWebPage(url.value_or(configuredUrl_));
    }
    return nullptr;
}

void QBMoreGames::openWebPage(std::string address) {
    if (const auto earlier = currentPage_) earlier->finish();
    // Without an address the page opens all the same, and says itself that it cannot load.
    if (storeFlags().amazon) address += "&store=amz";

    const auto onClose = [this](QBContentWebview& page) {
        page.removeSelf();
        currentPage_.reset();
        notifications().notify(kMoreGamesClosedNotification);
    };
    const auto page = make<QBContentWebview>(WebviewConfig{
        .link = address, .title = "More Games", .urlRequestListener = filterMoreGamesLink, .onClose = onClose});
    currentPage_ = page;
    page->gameObject_start();
}

}  // namespace qb

/*
 * Shares a request by the means that the platform offers: the share sheet from iOS 7 on, the
 * social popup on Android, a wrapper on Windows Phone, and a Facebook post elsewhere, older iOS
 * included. `share` puts the work off with a timer, then `shareNow` completes the request and
 * picks the means. Only the Facebook way reports its result here.
 */
#include "qbkitlibrary/social/QBShare.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/bridges/WPServices.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/social/facebook/QBFB.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb::QBShare {
namespace {

/// Localises the message, adds the hashtags to it and fills in the defaults.
void complete(QBShareRequest& request) {
    // Checked before the hashtags are added, so hashtags alone are not enough to share.
    expect(!request.message.empty() || request.image,
           "[ERROR - QBShare] Configure 'message' or 'image' on 'QBShare params'.");
    expect(!request.image || !request.image->filename.empty(),
           "[ERROR - QBShare] Image table must have fields 'filename' and 'baseDir'.");

    // Must precede the translation, which fills in the placeholders; a "store_name" from the
    // caller is kept.
    request.messageOptions.try_emplace("store_name", i18n().t(QBFB::getStoreName()));
    if (!request.message.empty()) request.message = i18n().t(request.message, {.values = request.messageOptions});
    // "Hi" with the hashtags a and b becomes "Hi #a #b"; an image without a message gets "#a #b".
    for (const std::string& hashtag : request.hashtags) {
        request.message += (request.message.empty() ? "#" : " #") + hashtag;
    }
    if (request.appName.empty() && buildSettings()) request.appName = buildSettings()->appName;
    if (request.url.empty()) request.url = request.link.empty() ? hostSetting("app.siteHost") : request.link;
}

void tellResult(const QBFBEvent& event) {
    const bool failed = event.isError || event.error;
    native().showAlert(
        {"Facebook Share", failed ? "Error sharing on Facebook" : "Facebook shared sucessfully.", {"Ok"}});
}

void postOnSocialNetwork(const QBShareRequest& request) {
    const FacebookCallback callback{runtime(), tellResult};
    // An image takes precedence over a wall post, and needs no caption.
    if (request.image) {
        const Json photo{{"source", graph::fileParameter(*request.image)}};
        return qbfb().postPhotoToUserAlbum({.requestParams = photo, .callback = callback});
    }
    if (request.caption.empty()) return print("Error :: QBShare :: postToWall is missing field 'caption'");
    const WallPost post{
        .name = request.appName, .caption = request.caption, .link = request.url, .description = request.message};
    qbfb().postToWall({.requestParams = post, .callback = callback});
}

void shareNow(QBShareRequest request) {
    complete(request);
    Share items{.image = request.image};
    // Empty texts are left unset, so that they count as absent.
    if (!request.message.empty()) items.message = request.message;
    if (!request.url.empty()) items.url = request.url;

    if (platform().ios && platform().majorVersion >= 7) {
        native().showShareSheet(items);
        return;
    }
    // Set only after the share sheet's branch, which goes without a service name.
    items.service = request.serviceName;
    if (platform().android) {
        native().showSocialPopup(items);
    } else if (platform().winphone) {
        WPShareWrapper::share(items);
    } else {
        postOnSocialNetwork(request);
    }
}

}  // namespace

void share(QBShareRequest requestParams) {
    // The closure owns the request, because `share` returns before the timer fires.
    QBTimer::performWithDelay(runtime(), 0ms, [request = std::move(requestParams)] { shareNow(request); });
}

}  // namespace qb::QBShare

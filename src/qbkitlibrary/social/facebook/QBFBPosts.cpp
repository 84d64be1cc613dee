/*
 * Builds the requests behind posting, messaging, inviting and photo uploads, and opens the game's
 * page. The post dialogs share showPostDialog, while each public method first fills in its own
 * defaults. The two processors read the text a dialog ends with, since a cancelled or failed
 * dialog may come back as an ordinary answer, and set the event's isError from it before the
 * callback sees it.
 */
#include "engine/native/Native.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/i18n/QBI18n.hpp"
#include "qbkitlibrary/social/facebook/QBFB.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

// Any store other than the two named falls back to "Default". The result ends the text keys that
// localizedWallPost translates, such as "QBFB Store Amazon", so a new suffix needs a text for both
// the store and the device key.
std::string storeKeySuffix() {
    const auto store = require<QBConfigSelectorByStore>().getCurrentStore();
    if (store == Store::amazon) return "Amazon";
    return store == Store::microsoft ? "Microsoft" : "Default";
}

Json localizedWallPost(WallPost post) {
    expect(!post.name.empty() && !post.caption.empty() && !post.description.empty(),
           "ERROR : QBFB : postToWall - missing at least one of the required fields 'name', 'caption' and "
           "'description'.");
    // try_emplace keeps a device_name or store_name that the caller has set; the store's own text
    // only fills a gap.
    post.captionOptions.try_emplace("device_name", i18n().t(QBFB::getSupportedDevices()));
    post.descriptionOptions.try_emplace("store_name", i18n().t(QBFB::getStoreName()));

    // The other fields are copied first, so the localized texts replace entries of the same name.
    // An entry "link" among them survives only when post.link is empty.
    Json fields = post.otherFields;
    fields["name"] = i18n().t(post.name);
    fields["caption"] = i18n().t(post.caption, {.values = post.captionOptions});
    fields["description"] = i18n().t(post.description, {.values = post.descriptionOptions});
    if (!post.link.empty()) fields["link"] = post.link;
    return fields;
}

bool processPostResult(QBFBEvent& event, QBFBRequest& request) {
    const std::string text = event.responseText();
    // The two addresses are compared whole: an address ending in "PostID=" counts as a
    // cancellation, while one ending in "PostID=12" goes on to graph::processResponse.
    event.isError = text.find("was cancelled by user") != std::string::npos ||
                    text == "fbconnect://success?PostID=(null)" || text == "fbconnect://success?PostID=";
    if (!event.isError) return graph::processResponse(event, request);
    event.response = "User cancelled";
    // True ends the request here, as there is no next page to ask for.
    return true;
}

// Returns the failure that a dialog's result text tells of, or nothing for a success. An error
// code is looked for first, so it counts even in a text that also contains "success".
std::optional<QBFBEvent::Failure> inviteFailureIn(const std::string& text) {
    if (text.find("error_code=4201") != std::string::npos) return {{"4201", "User cancelled the Dialog flow"}};
    constexpr std::string_view marker = "error_code=";
    // A marker without digits after it is passed over. In "error_code=&error_code=100" the first
    // gives an empty code, the search resumes one character further on, and the second gives
    // "100".
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const auto start = at + marker.size();
        const auto end = text.find_first_not_of("0123456789", start);
        // When the digits run to the end of the text, end is npos and is passed as the length,
        // which takes all that is left.
        const std::string code = text.substr(start, end == std::string::npos ? end : end - start);
        if (!code.empty()) return {{code, "See error code"}};
    }
    if (text.find("success") == std::string::npos) return {{"", "Unknown error"}};
    return std::nullopt;
}

bool processInviteResult(QBFBEvent& event, QBFBRequest&) {
    // An event that is an error already, or whose response is not text, keeps its state; nothing
    // is read into it.
    if (event.isError || !event.response.is_string()) return true;
    event.error = inviteFailureIn(event.responseText());
    event.isError = event.error.has_value();
    return true;
}

}  // namespace

std::string QBFB::getStoreName() { return "QBFB Store " + storeKeySuffix(); }

std::string QBFB::getSupportedDevices() { return "QBFB Device " + storeKeySuffix(); }

// Callers settle their defaults before this point. What they leave unset means no activity
// indicator and no social hit.
void QBFB::showPostDialog(const char* action, const Permissions& permissions, PostParams<Json> params) {
    makeRequest({.type = RequestTypes::FB_SHOW_DIALOG,
                 .action = action,
                 .params = std::move(params.requestParams),
                 .permissions = permissions,
                 .processResponse = processPostResult,
                 .blockInterface = params.blockInterface.value_or(false),
                 .analytics = params.analytics.value_or(""),
                 .callback = passEvent(std::move(params.callback))});
}

// The defaults apply only to unset values: an explicit empty analytics text stays empty, and
// finishCurrentRequest then sends no hit.
void QBFB::postToWall(PostParams<WallPost> params) {
    showPostDialog("feed", basicPermissions,
                   {.requestParams = localizedWallPost(std::move(params.requestParams)),
                    .callback = std::move(params.callback),
                    .blockInterface = params.blockInterface.value_or(true),
                    .analytics = params.analytics.value_or("QB-Post to Wall")});
}

void QBFB::showDialog(PostParams<Json> params) {
    // Drops even a name the caller gave, so this dialog never sends a social hit.
    params.analytics.reset();
    showPostDialog("feed", publishingPermissions, std::move(params));
}

void QBFB::showMessageDialog(PostParams<Json> params) {
    params.analytics = params.analytics.value_or("QB-Send Message");
    showPostDialog("send", publishingPermissions, std::move(params));
}

void QBFB::postPhotoToUserAlbum(PostParams<Json> params) {
    // The type stays at its default, FB_REQUEST, so this call is answered by a request event and
    // has a time-out, unlike the dialogs.
    makeRequest({.path = "me/photos",
                 .httpMethod = "POST",
                 .params = std::move(params.requestParams),
                 .permissions = publishingPermissions,
                 .processResponse = graph::processResponse,
                 .blockInterface = params.blockInterface.value_or(true),
                 .analytics = params.analytics.value_or("QB-Post Photo to Album"),
                 .callback = passEvent(std::move(params.callback))});
}

void QBFB::showInviteFriendsWithoutAppDialog(PostParams<Json> params) {
    // Both fields are overwritten whatever the caller gave. No permissions are named, so being
    // logged in is enough for this dialog to begin.
    params.requestParams["app_id"] = facebookConfig().appId;
    params.requestParams["filters"] = "app_non_users";
    makeRequest({.type = RequestTypes::FB_SHOW_DIALOG,
                 .action = "requests",
                 .params = std::move(params.requestParams),
                 .processResponse = processInviteResult,
                 .callback = passEvent(std::move(params.callback))});
}

void QBFB::showRequestDialog(RequestDialogParams params) {
    Json& fields = params.requestParams;
    // The value is given under "filter" as well as "filters"; emplace leaves a "filter" that the
    // caller has set.
    if (fields.contains("filters")) fields.emplace("filter", memberOf(fields, "filters"));
    makeRequest({.type = RequestTypes::FB_SHOW_DIALOG,
                 .action = "requests",
                 .params = std::move(fields),
                 .callback = passResponse(std::move(params.callback))});
}

bool QBFB::openQuarboFBPage() {
    // Sent before anything is opened, so it counts the attempt even when the result is false.
    analytics().sendEventHit("QB-Social", "Facebook Like");
    const auto open = [](const char* prefix, const std::string& target) {
        // An empty setting counts as a failure to open, which lets the next address be tried.
        return !target.empty() && native().openUrl(prefix + target);
    };
    const std::string pageId = graph::escaped(hostSetting("facebook.pageId"));
    // The app's own address goes first, and the web page is tried only when that could not be
    // opened. Windows Phone has just the web page, and other platforms return false.
    if (platform().android && open("fb://page/", pageId)) return true;
    if (platform().ios && open("fb://profile/", pageId)) return true;
    return (platform().android || platform().ios || platform().winphone) && open("", hostSetting("facebook.pageURL"));
}

}  // namespace qb

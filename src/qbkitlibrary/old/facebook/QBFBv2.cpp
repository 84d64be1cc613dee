/*
 * Sends the social requests of this client: each call packs its parameters, permissions and
 * callback into a request record and hands it to `makeRequest`. Calls that act with the player's
 * token go through `makeRequestWithToken`, which may log in first and only then builds the final
 * path. The session side checks login and permissions again before a request goes out, so the
 * methods here name what they need and do not test it themselves. Answers come back later through
 * the callbacks wrapped by `passEvent`, `passResponse` and `passData`.
 */
#include "qbkitlibrary/old/facebook/QBFBv2.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"

namespace qb::old {
namespace {

Permissions basicInfoAnd(const char* permission) { return {"basic_info", permission}; }

// The dialog can close without an error and still have posted nothing, so the answer's text
// decides. Text holding "success?post_id" goes on to the usual processing; any other text, even an
// empty one, becomes an error with the response "User cancelled".
bool requirePostId(QBFBEvent& event, QBFBRequest& request) {
    event.isError = event.responseText().find("success?post_id") == std::string::npos;
    if (!event.isError) return graph::processResponse(event, request);
    event.response = "User cancelled";
    return true;
}

}  // namespace

// The hit is sent before the dialog's request is made, so it counts attempts and not finished
// posts. `hit` is only the name used for analytics, while `action` selects the dialog.
void QBFBv2::showPostDialog(const char* hit, const char* action, DialogParams params) {
    analytics().sendSocialHit("Facebook", hit);
    makeRequest({.type = RequestTypes::FB_SHOW_DIALOG,
                 .action = action,
                 .params = std::move(params.requestParams),
                 .permissions = basicInfoAnd("publish_stream"),
                 .processResponse = requirePostId,
                 .callback = passEvent(std::move(params.callback))});
}

// Unlike the post dialogs it names no permissions and has no post id to look for; its callback is
// wrapped by `passResponse` instead of `passEvent`.
void QBFBv2::showRequestDialog(RequestDialogParams params) {
    analytics().sendSocialHit("Facebook", "App Request");
    makeRequest({.type = RequestTypes::FB_SHOW_DIALOG,
                 .action = "apprequests",
                 .params = std::move(params.requestParams),
                 .callback = passResponse(std::move(params.callback))});
}

void QBFBv2::postPhotoToUserAlbum(DialogParams params) {
    makeRequest({.path = "me/photos",
                 .httpMethod = "POST",
                 .params = std::move(params.requestParams),
                 .permissions = basicInfoAnd("photo_upload"),
                 .processResponse = graph::processResponse,
                 .callback = passEvent(std::move(params.callback))});
    // Sent as soon as the request has been handed over, whatever becomes of the upload.
    analytics().sendSocialHit("Facebook", "Post Photo to Album");
}

void QBFBv2::getPlatformInfo() { makeRequest({.path = "platform"}); }

void QBFBv2::getUserInfo(UserQuery query) {
    makeRequest({.path = graph::path(query.userId),
                 .permissions = {"basic_info"},
                 .processResponse = graph::processResponse,
                 .callback = passResponse(std::move(query.callback))});
}

// Checks the permissions and the token now, and if either is missing logs in and checks once more.
// A second failure ends in `onRefused` or in an error answer, so there is no further login from
// here.
void QBFBv2::makeRequestWithToken(const QBFBRequest& request, std::function<void()> onRefused) {
    // A function and not a stored result, because it must be evaluated again after the login, when
    // the permissions and the token may have changed.
    const auto isPermitted = [this, permissions = request.permissions] {
        return hasPermissions(permissions) && !userAccessToken_.empty();
    };
    // Holds its own copies of the request and of `onRefused`, since it may run long after this
    // call has returned.
    const auto build = [this, request, isPermitted, onRefused = std::move(onRefused)](const QBFBEvent& event) {
        if (event.isError || !isPermitted()) return onRefused ? onRefused() : request.answer({.isError = true});
        // The token goes into a copy. A path without a query, such as "a/b", becomes
        // "a/b?access_token=T&"; one that has a query, such as "a/b?c=1", becomes
        // "a/b?c=1&access_token=T&".
        QBFBRequest withToken = request;
        withToken.path += fmt::format("{}access_token={}&", request.path.find('?') == std::string::npos ? '?' : '&',
                                      graph::escaped(userAccessToken_));
        makeRequest(std::move(withToken));
    };
    // The login's callback runs only after `refreshPermissions` has stored the new permissions,
    // which is why `build` can rely on `isPermitted` by then.
    isPermitted() ? build({}) : login({.permissions = request.permissions, .callback = {*this, build}});
}

// The callback is used twice, once for the list and once for a refusal, so it is copied and must
// not be moved from. A refused login answers with the outcome `refused` instead of the general
// error.
void QBFBv2::getUserFriends(FriendsQuery query) {
    makeRequestWithToken({.path = graph::path(query.userId, "friends") + graph::fieldsQuery(query.fields),
                          .httpMethod = "GET",
                          .permissions = basicInfoAnd("user_friends"),
                          .processResponse = listProcessor(std::move(query.filters)),
                          .callback = passData(query.callback)},
                         [callback = query.callback] { callback.unguarded({GraphAnswer::Outcome::refused}); });
}

void QBFBv2::getUserFriendsWithApp(FriendsQuery query) {
    // The filter below tests "installed", so that field has to be asked for. The caller's own
    // fields stay, but the caller's filters are replaced.
    query.fields.insert({"name", "installed"});
    query.filters = {{"installed", true}};
    getUserFriends(std::move(query));
}

// The score travels in the path: 1200 gives "scores?score=1200". As the path then has a query, the
// token is joined to it with '&'.
void QBFBv2::setScore(SetScoreParams params) {
    makeRequestWithToken({.path = graph::path(params.userId, fmt::format("scores?score={}", params.score)),
                          .httpMethod = "POST",
                          .permissions = basicInfoAnd("publish_actions"),
                          .callback = passEvent(std::move(params.callback))});
}

void QBFBv2::getScore(UserQuery query) {
    makeRequest({.path = graph::path(query.userId, "scores"),
                 .httpMethod = "GET",
                 .processResponse = listProcessor(),
                 .callback = passData(std::move(query.callback))});
}

// The deletion is a POST whose query says "method=delete", so this part of the path must stay even
// though the HTTP method is set separately.
void QBFBv2::deleteScore(DeleteScoreParams params) {
    makeRequestWithToken({.path = graph::path(params.userId, "scores?method=delete"),
                          .httpMethod = "POST",
                          .permissions = basicInfoAnd("publish_actions"),
                          .callback = passEvent(std::move(params.callback))});
}

void QBFBv2::getReceivedRequests(AppRequestsQuery query) {
    makeRequest({.path = graph::path(query.userId, "apprequests") + graph::fieldsQuery(query.fields),
                 .httpMethod = "GET",
                 .processResponse = listProcessor(),
                 .callback = passData(std::move(query.callback))});
}

void QBFBv2::deleteRequest(DeleteRequestParams params) {
    const std::string id = graph::idOf(params.request);
    // Without an identifier there is no path to build, so the callback runs before this call
    // returns and nothing is queued.
    if (id.empty()) return params.callback({});
    makeRequestWithToken({.path = graph::path(id) + "?method=delete",
                          .httpMethod = "POST",
                          .permissions = basicInfoAnd("publish_actions"),
                          .callback = passResponse(std::move(params.callback))});
}

// Serves `pictures_`, which is given this method as its way to fetch. A failure reaches it as an
// empty Json value, so the error's text is lost here.
void QBFBv2::lookUpPicture(const std::string& path, const Callback<Json>& onAnswer) {
    makeRequest(
        {.path = path,
         .httpMethod = "GET",
         .processResponse = graph::processResponse,
         .callback = [onAnswer](const QBFBEvent& event) { onAnswer(event.isError ? Json() : event.response); }});
}

}  // namespace qb::old

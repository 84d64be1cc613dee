/*
 * Offers the graph operations on users, friends, app requests and scores. Each one describes its
 * call as a request, with path, parameters, permissions, processor and callback, and hands it to
 * the session. Those that go through makePermittedRequest may first show a login for the
 * permissions they lack. The score sync switch is kept in the settings, and while it has no stored
 * value the granted permissions stand in for it.
 */
#include "qbkitlibrary/social/facebook/QBFB.hpp"

#include <fmt/ranges.h>

#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

constexpr const char* kQBFBData = "kQBFBData";
constexpr const char* kEnabledScoreSync = "enabledScoreSync";

// Used as a change to the stored record: an object keeps its members, anything else becomes {}.
void ensureIsObject(Json& value) {
    if (!value.is_object()) value = Json::object();
}

void storeScoreSync(bool enabled) {
    // Only the one flag is written, so other members of the record survive.
    const auto change = [enabled](Json& data) {
        ensureIsObject(data);
        data[kEnabledScoreSync] = enabled;
    };
    settings().update(kQBFBData, change, Save::later);
}

}  // namespace

QBFB::QBFB() {
    if (settings().read(kQBFBData).is_null()) settings().update(kQBFBData, ensureIsObject);
}

void QBFB::forgetUser() {
    QBFBSession::forgetUser();
    // "me" means somebody else once another player logs in. Pictures remembered under real
    // identifiers still fit and stay.
    pictures_.forget("me");
}

void QBFB::makePermittedRequest(QBFBRequest request, std::function<void()> onRefused) {
    if (hasPermissions(request.permissions)) return makeRequest(std::move(request));
    const auto onLogin = [this, request, onRefused = std::move(onRefused)](const QBFBEvent& event) {
        // A login can succeed although the player declined some of the permissions, so they are
        // checked again before the request goes out.
        if (!event.isError && hasPermissions(request.permissions)) return makeRequest(request);
        // Just one of the two reports the refusal, so the caller hears of it once.
        onRefused ? onRefused() : request.answer({.isError = true});
    };
    login({.permissions = request.permissions, .callback = {*this, onLogin}});
}

void QBFB::getPlatformInfo() { makeRequest({.path = "platform"}); }

void QBFB::getUserInfo(UserQuery query) {
    makeRequest({.path = graph::path(query.userId),
                 .httpMethod = "GET",
                 .params = {{"fields", "name,first_name,last_name"}},
                 .permissions = basicPermissions,
                 .processResponse = graph::processResponse,
                 .callback = passResponse(std::move(query.callback))});
}

void QBFB::getUserFriends(FriendsQuery query) {
    Json params;
    if (!query.fields.empty()) params["fields"] = fmt::format("{}", fmt::join(query.fields, ","));
    // The callback is copied into both arguments, since either the answer or the refusal will need
    // it. A refusal gets an outcome of its own, so that the caller can tell it from a failed
    // request.
    makePermittedRequest({.path = graph::path(query.userId, query.friendsWithoutApp ? "invitable_friends" : "friends"),
                          .httpMethod = "GET",
                          .params = std::move(params),
                          .permissions = friendsPermissions,
                          .processResponse = graph::processResponseData(std::move(query.filters)),
                          .callback = passData(query.callback)},
                         [callback = query.callback] { callback.unguarded({GraphAnswer::Outcome::refused}); });
}

void QBFB::getUserFriendsWithoutApp(FriendsQuery query) {
    query.friendsWithoutApp = true;
    getUserFriends(std::move(query));
}

void QBFB::getReceivedRequests(AppRequestsQuery query) {
    makeRequest({.path = graph::path(query.userId, "apprequests") + graph::fieldsQuery(query.fields),
                 .httpMethod = "GET",
                 .processResponse = graph::processResponseData(),
                 .callback = passData(std::move(query.callback))});
}

void QBFB::deleteRequest(DeleteRequestParams params) {
    const std::string id = graph::idOf(params.request);
    // An empty identifier would leave an empty path, so the callback gets an empty answer and no
    // request is made.
    if (id.empty()) return params.callback({});
    // The graph API takes a POST with the parameter method=delete as a deletion.
    makePermittedRequest({.path = graph::path(id),
                          .httpMethod = "POST",
                          .params = {{"method", "delete"}},
                          .permissions = basicPermissions,
                          .callback = passResponse(std::move(params.callback))});
}

void QBFB::setScore(SetScoreParams params) {
    if (!getEnableScoreSync()) return;
    makePermittedRequest({.path = graph::path(params.userId, "scores"),
                          .httpMethod = "POST",
                          .params = {{"score", params.score}},
                          .permissions = publishingPermissions,
                          .callback = passEvent(std::move(params.callback))});
}

void QBFB::getScore(UserQuery query) {
    makeRequest({.path = graph::path(query.userId, "scores"),
                 .httpMethod = "GET",
                 .processResponse = graph::processResponseData(),
                 .callback = passData(std::move(query.callback))});
}

// Unlike setScore, this does not ask the score sync switch: a score can be deleted while sync is
// off.
void QBFB::deleteScore(DeleteScoreParams params) {
    makePermittedRequest({.path = graph::path(params.userId, "scores"),
                          .httpMethod = "POST",
                          .params = {{"method", "delete"}},
                          .permissions = publishingPermissions,
                          .callback = passEvent(std::move(params.callback))});
}

void QBFB::setEnableScoreSync(bool enabled, const Callback<bool>& callback) {
    // Switching off needs no permission, and switching on needs no login when publishing is
    // already allowed.
    if (!enabled || hasPermissions(publishingPermissions)) {
        storeScoreSync(enabled);
        // The delay makes the callback run after this function has returned, not in the middle of
        // the caller's code.
        QBTimer::performWithDelay(*this, 0ms, [callback, enabled] { callback(enabled); });
        return;
    }
    // The login's event is ignored, because what counts is the permission held afterwards. If the
    // player declines, false is stored, and the switch then stays off until it is set again, even
    // if publishing is allowed later by another way.
    const auto onLogin = [this, callback](const QBFBEvent&) {
        const bool isGranted = hasPermissions(publishingPermissions);
        storeScoreSync(isGranted);
        callback.unguarded(isGranted);
    };
    login({.permissions = publishingPermissions, .callback = {*this, onLogin}});
}

bool QBFB::getEnableScoreSync() const {
    // A stored flag wins over the permissions: with false stored, sync is off even for a player
    // who allows publishing.
    return flagOf(settings().read(kQBFBData), kEnabledScoreSync).value_or(hasPermissions(publishingPermissions));
}

}  // namespace qb

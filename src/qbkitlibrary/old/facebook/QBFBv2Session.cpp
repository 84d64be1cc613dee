/*
 * Decides when a request may go out and what happens to it when the session changes.
 * `processRequest` puts a login in front of a request that lacks a session or permissions, and
 * `redispatch` brings the request back afterwards. Events enter through `fbListener`, which ends
 * the current request or passes its answer on for processing. A login is reported to its caller
 * only after the granted permissions have been fetched, because the checks here read them from
 * `currentPermissions_`.
 */
#include <algorithm>

#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/old/facebook/QBFBv2.hpp"

namespace qb::old {
namespace {

// Keeps a throwing callback from breaking off its caller, such as the loop in `closeSession` that
// still has other requests to answer. Only exceptions derived from `std::exception` are caught.
void answerOrPrint(const QBFBRequest& request, const QBFBEvent& event) {
    try {
        request.answer(event);
    } catch (const std::exception& error) {
        print("Failed on request callback {}", error.what());
    }
}

}  // namespace

void QBFBv2::login(LoginParams params) {
    makeRequest({.type = RequestTypes::FB_LOGIN,
                 .permissions = std::move(params.permissions),
                 .callback = passEvent(std::move(params.callback))});
}

void QBFBv2::logout(FacebookCallback callback) {
    makeRequest({.type = RequestTypes::FB_LOGOUT, .callback = passEvent(std::move(callback))});
}

// Answers within the call when the list is cached, and otherwise after a request, so callers must
// be ready for both.
void QBFBv2::getPermissions(const PermissionsQuery<GraphAnswer>& query) {
    if (query.invalidateCache) permissionsCache_.erase(query.userId);
    if (permissionsCache_.contains(query.userId)) {
        return query.callback({GraphAnswer::Outcome::answered, permissionsCache_[query.userId]});
    }
    const auto onAnswer = [this, query](const GraphAnswer& answer) {
        // Only a success is cached; after a failure the next call asks again.
        if (answer) permissionsCache_[query.userId] = answer.value;
        query.callback.unguarded(answer);
    };
    makeRequest({.path = graph::path(query.userId, "permissions"),
                 .httpMethod = "GET",
                 .processResponse = listProcessor(),
                 .queuePush = query.queuePush,
                 .callback = passData({*this, onAnswer})});
}

// All names must be granted: with "basic_info" alone, a request for "basic_info" and
// "user_friends" is turned down. An empty list is always granted.
bool QBFBv2::hasPermissions(const Permissions& permissions) const {
    return std::ranges::all_of(permissions, [this](const auto& name) { return currentPermissions_.contains(name); });
}

void QBFBv2::processRequest(const Request& request) {
    // The login is begun directly in the request's place, and its callback keeps the request alive
    // until it can be sent again.
    const auto logInFor = [&](Permissions permissions) {
        begin(std::make_shared<QBFBRequest>(QBFBRequest{
            .type = RequestTypes::FB_LOGIN, .permissions = std::move(permissions), .callback = redispatch(request)}));
    };
    // Asks only for the basic permission. The request's own permissions are checked when it comes
    // back here with a session.
    if (!fbLoggedIn_) return logInFor({"basic_info"});
    if (request->type == RequestTypes::FB_LOGIN || hasPermissions(request->permissions)) return begin(request);
    // The exchange sets the flag and tests its old value: false on the first visit, which leads to
    // a login, and true on the second, which leads to the refusal below.
    if (!std::exchange(request->requestedPermissions, true)) return logInFor(request->permissions);

    // The player has been asked once, and has refused.
    makeNextRequest();
    answerOrPrint(*request, {.isError = true});
}

void QBFBv2::begin(const Request& request) {
    // Runs for each dispatch, so a login put in front and the request behind it each start a
    // timeout of their own.
    startTimeout(config_.timeoutTime.value_or(5min));
    dispatch(request);
}

QBFBRequest::Ending QBFBv2::redispatch(const Request& request) {
    return [this, request](const QBFBEvent& event) {
        if (event.isError || event.phase != QBFBEvent::Phase::login) return request->answer({.isError = true});
        // The same object goes back, not a copy, so `requestedPermissions` stays set and the
        // player is not asked again and again.
        request->queuePush = true;
        makeRequest(request);
    };
}

void QBFBv2::finishCurrentRequest(const QBFBEvent& event) {
    // This copy keeps the request alive after its release. The next request is started before the
    // callback runs, so neither a slow nor a throwing callback can hold it up.
    const Request request = currentRequest();
    releaseCurrentRequest();
    makeNextRequest();
    answerOrPrint(*request, event);
}

void QBFBv2::fbListener(const QBFBEvent& event) {
    const Request request = currentRequest();
    const bool isAwaited = request && request->awaitedType() == event.type;
    if (event.type == QBFBEvent::Type::session) {
        followSession(event);
        if (event.phase == QBFBEvent::Phase::login) refreshPermissions(event);
        if (event.closesSession()) closeSession();
        // A session event ends whatever request is current: one that waited for it gets the event,
        // and another, such as a running query, gets an error.
        if (request) finishCurrentRequest(isAwaited ? event : QBFBEvent{.isError = true});
    } else if (event.type == QBFBEvent::Type::none) {
        // An event of type `none` ends the current request without regard to the type it awaits;
        // other events that are not awaited are ignored.
        if (request) finishCurrentRequest(event);
    } else if (isAwaited && event.isError) {
        sendErrorHit("FB-Error: " + loggable(event.responseText()));
        finishCurrentRequest(event);
    } else if (isAwaited) {
        processAnswer(event);
    }
}

void QBFBv2::refreshPermissions(const QBFBEvent& login) {
    const Request request = currentRequest();
    const bool isLogin = request && request->type == RequestTypes::FB_LOGIN;
    // Takes the callback out of the login request, so that ending that request does not call it
    // too early. For a login that no request asked for there is none, and only the permissions are
    // refreshed.
    const auto onLogin = isLogin ? std::exchange(request->callback, nullptr) : nullptr;

    const auto onPermissions = [this, onLogin, login](const GraphAnswer& answer) {
        // Cleared even when the fetch fails, so permissions of an earlier login cannot linger.
        currentPermissions_.clear();
        if (answer && !answer.value.empty() && answer.value.front().is_object()) {
            // The names are the keys of the first entry: [{"basic_info":1,"user_likes":1}] grants
            // both. The values are not looked at.
            for (const auto& granted : answer.value.front().items()) currentPermissions_.insert(granted.key());
        }
        // Keeps the type and phase, as `redispatch` tests for the login phase. If the list cannot
        // be fetched, the login counts as failed.
        if (onLogin) onLogin({.type = login.type, .phase = login.phase, .isError = !answer, .response = answer.value});
    };
    getPermissions({.invalidateCache = true, .queuePush = true, .callback = {*this, onPermissions}});
}

void QBFBv2::closeSession() {
    currentPermissions_.clear();
    // Only the entries under "me" depend on who is logged in; those stored under other ids stay.
    permissionsCache_.erase("me");
    pictures_.forget("me");
    for (const Request& waiting : takeWaitingRequests()) answerOrPrint(*waiting, {.isError = true});
}

}  // namespace qb::old

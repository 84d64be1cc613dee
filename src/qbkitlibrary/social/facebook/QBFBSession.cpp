/*
 * Takes requests to the social SDK one at a time and brings the answers back. processRequest
 * either begins a request or puts a login before it; begin makes it the current one and calls the
 * SDK; fbListener matches the SDK's event to the current request. finishCurrentRequest then runs
 * the callback, notifies listeners and moves on to the next request. A closed session fails
 * whatever is still waiting.
 */
#include "qbkitlibrary/social/facebook/QBFBSession.hpp"

#include <algorithm>

#include "engine/native/Native.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/social/Secrets.hpp"
#include "qbkitlibrary/social/sdk/QBFBConfig.hpp"

namespace qb {
namespace {

/// An error in one caller's callback must not leave the others waiting.
void answerProtected(const QBFBRequest& request, const QBFBEvent& event) {
    try {
        request.answer(event);
    } catch (const std::exception& error) {
        // Outside debug builds the error is dropped without a message.
        if (!configQB().debug) return;
        print("Failed on request callback: {}", error.what());
        print("Requested started at: {}", request.debugTraceback);
    }
}

}  // namespace

QBFBSession::QBFBSession() : sdk_(chooseFacebookSdk()), timeoutTime_(facebookConfig().timeoutTime.value_or(30s)) {
    // The SDK holds this listener, so it keeps only a weak reference and ignores events that come
    // after the session object is gone.
    sdk_.setFBConnectListener([self = Weak(this)](const QBFBEvent& event) {
        if (self) self->fbListener(event);
    });
}

void QBFBSession::login(LoginParams params) {
    makeRequest({.type = RequestTypes::FB_LOGIN,
                 .permissions = std::move(params.permissions),
                 .queuePush = params.queuePush,
                 .blockInterface = params.blockInterface,
                 .additionalPermissions = params.additionalPermissions,
                 .callback = passEvent(std::move(params.callback))});
}

void QBFBSession::logout(FacebookCallback callback) {
    // queuePush puts the logout ahead of the waiting requests, which begin then fails instead of
    // running them for a player who is leaving.
    makeRequest({.type = RequestTypes::FB_LOGOUT, .queuePush = true, .callback = passEvent(std::move(callback))});
}

void QBFBSession::getPermissions(const PermissionsQuery<QBFBEvent>& query) {
    // Erased before the lookup, so that invalidateCache forces a new request. Otherwise a cached
    // event is handed over at once, without asking the network.
    if (query.invalidateCache) permissionsCache_.erase(query.userId);
    if (permissionsCache_.contains(query.userId)) return query.callback(QBFBEvent(permissionsCache_[query.userId]));
    makeRequest({.path = graph::path(query.userId, "permissions"),
                 .httpMethod = "GET",
                 .processResponse = graph::processResponseData(),
                 .queuePush = query.queuePush,
                 .callback = [this, query](const QBFBEvent& event) {
                     // Errors are not cached, so the next query asks again. The event is stored
                     // before the callback runs, so a query made from there finds it.
                     if (!event.isError) permissionsCache_[query.userId] = event;
                     query.callback.unguarded(event);
                 }});
}

bool QBFBSession::hasPermissions(const Permissions& permissions) const {
    const auto token = getAccessToken();
    const auto isGranted = [&](const std::string& name) { return std::ranges::count(token->grantedPermissions, name); };
    // The token is tested first because isGranted dereferences it. An empty list of permissions is
    // met by any token.
    return token && std::ranges::all_of(permissions, isGranted);
}

void QBFBSession::processRequest(const Request& request) {
    // Logins and logouts go straight through, as they are what opens or closes the session that
    // the checks below ask for.
    if (request->awaitedType() == QBFBEvent::Type::session) return begin(request);
    if (!isLoggedIn()) return logInFor(request, {.permissions = basicPermissions});
    // The exchange allows one extra login for each request. The first time a permission is missing
    // it yields false and logInFor runs; when the request comes back it yields true and the
    // request begins even if the player declined.
    if (hasPermissions(request->permissions) || std::exchange(request->requestedPermissions, true)) {
        return begin(request);
    }
    logInFor(request, {.permissions = request->permissions, .queuePush = true, .additionalPermissions = true});
}

void QBFBSession::begin(const Request& request) {
    // Comes first because fbListener drops any event that finds no current request.
    makeCurrent(request);
    // A dialog waits for the player, who may take any time, so it has no time-out.
    if (request->type != RequestTypes::FB_SHOW_DIALOG) startTimeout(timeoutTime_);
    if (request->blockInterface) {
        isBlockingInterface_ = true;
        native().setActivityIndicator(true);
    }
    if (request->type == RequestTypes::FB_LOGOUT) {
        forgetUser();
        // The whole queue is taken before the first callback runs, so a request made by one of
        // these callbacks is not failed by this loop.
        for (auto waiting = takeWaitingRequests(); !waiting.empty(); waiting.pop_back()) failRequest(*waiting.back());
    }
    // Listeners hear of the request before the SDK does; QBFBService relies on it to empty its
    // data before a logout is sent.
    notifications().notify(facebookRequestBegan(request->type), *request);
    request->type == RequestTypes::FB_LOGIN ? sdk_.login(request->permissions) : send(*request, sdk_);
}

void QBFBSession::logInFor(const Request& request, QBFBRequest login) {
    login.type = RequestTypes::FB_LOGIN;
    login.callback = [this, request](const QBFBEvent& event) {
        // A login that yields no token would otherwise be repeated without end.
        if (event.isError || event.phase != QBFBEvent::Phase::login || !isLoggedIn()) return failRequest(*request);
        // Puts the request back ahead of those that are waiting, as its turn had already come
        // before the login.
        request->queuePush = true;
        makeRequest(request);
    };
    makeRequest(std::move(login));
}

void QBFBSession::finishCurrentRequest(const QBFBEvent& event) {
    // A copy of the handle keeps the request usable to the end of this method, past its release.
    const Request request = currentRequest();
    // Stopped before the callback runs, so that the time-out cannot end a request that is already
    // answered.
    cancelTimeout();
    unblockInterface();
    answerProtected(*request, event);
    if (!request->analytics.empty() && !event.isError) analytics().sendSocialHit("Facebook", request->analytics);
    guarded([&] { notifications().notify(facebookRequestFinished(request->type), {*request, event}); });
    // The callback and the listeners have run while this request was still the current one. Only
    // now is its place freed, and the next one may begin.
    releaseCurrentRequest();
    makeNextRequest();
}

// For requests that are not current: those waiting when the session closes, and those whose login
// failed. They get a bare error event, and no finished notification is sent for them.
void QBFBSession::failRequest(const QBFBRequest& request) {
    if (!request.analytics.empty()) sendErrorHit("FB-Request Failed (Login Failure): " + request.analytics);
    answerProtected(request, {.isError = true});
}

void QBFBSession::unblockInterface() {
    // The flag makes a repeated call harmless, as fbListener and finishCurrentRequest both come
    // here for one event. An indicator that no request has shown is left alone.
    if (std::exchange(isBlockingInterface_, false)) native().setActivityIndicator(false);
}

void QBFBSession::fbListener(QBFBEvent event) {
    unblockInterface();
    const Request request = currentRequest();
    // An answer may come after its request has ended, for instance by a time-out; it is dropped.
    if (!request) return;
    // The current request is kept, so an event of another kind does not end it. The mismatch is
    // reported in debug builds and ignored in others.
    if (event.type != request->awaitedType()) {
        return expect(!configQB().debug, "Unexpected response type. Expecting {}, got {}",
                      nameOf(request->awaitedType()), nameOf(event.type));
    }
    if (event.type == QBFBEvent::Type::session) {
        changeSession(event);
    } else if (event.isError) {
        reportError(*request, event);
    } else {
        // A successful answer leaves here because its processor may ask for another page; session
        // events and errors always end the request below.
        return processAnswer(std::move(event));
    }
    finishCurrentRequest(event);
}

void QBFBSession::changeSession(QBFBEvent& event) {
    using enum QBFBEvent::Phase;
    if (event.phase == login) storeDidLogin(true);
    if (!event.closesSession()) return;
    // A logout is the one closing phase that counts as a success; any other turns the event into
    // an error for the current request's callback.
    if (event.phase != logout) event.isError = true;
    if (event.phase == loginFailed) sendErrorHit("FB-Error (Login): " + loggableResponse(event));
    // Only the waiting requests are failed here. The current one gets its event from fbListener
    // after this returns.
    for (const Request& waiting : takeWaitingRequests()) failRequest(*waiting);
    storeDidLogin(false);
}

void QBFBSession::reportError(const QBFBRequest& request, const QBFBEvent& event) const {
    const std::string response = loggableResponse(event);
    sendErrorHit(fmt::format("FB-Error ({}): {}", request.analytics.empty() ? "Unk" : request.analytics, response));
    if (configQB().debug) print("Request failed: {}. {}: ", response, request.debugTraceback);
}

std::string QBFBSession::loggableResponse(const QBFBEvent& event) const {
    if (event.response.is_null()) return "nil";
    // This text goes into error hits and debug prints, so the current access token is named as a
    // secret to be taken out.
    return withoutSecrets(event.responseText(), {getAccessToken().value_or(AccessToken{}).token});
}

}  // namespace qb

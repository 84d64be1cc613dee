/*
 * Passes requests to the earlier plug-in, follows the session through its events and takes secrets
 * out of what is logged. The token that followSession notes is the one that loggable later
 * removes.
 */
#include "qbkitlibrary/old/facebook/OldFacebookClient.hpp"

#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/social/Secrets.hpp"

namespace qb::old {

void OldFacebookClient::dispatch(const Request& request) {
    makeCurrent(request);
    if (!plugin_) {
        const auto fail = [this] { fbListener(loginWithoutSdk()); };
        QBTimer::performWithDelay(*this, 0ms, fail, 1, QBTimer::Listed::no);
    } else if (request->type == RequestTypes::FB_LOGIN) {
        // The plug-in may keep the listener longer than this client lives; the weak handle then
        // makes a late event do nothing.
        const auto listener = [self = Weak(this)](const QBFBEvent& event) {
            if (self) self->fbListener(event);
        };
        plugin_->login(config_.appId, listener, request->permissions);
    } else {
        send(*request, *plugin_);
    }
}

void OldFacebookClient::followSession(const QBFBEvent& event) {
    // An event without a phase says nothing about the session, so login state and token stay as
    // they are.
    if (event.phase == QBFBEvent::Phase::none) return;
    fbLoggedIn_ = !event.closesSession();
    userAccessToken_ = fbLoggedIn_ ? event.token : "";
    storeDidLogin(fbLoggedIn_);
}

std::string OldFacebookClient::loggable(const std::string& text) const {
    return withoutSecrets(text, {userAccessToken_, config_.appToken});
}

Json OldFacebookClient::loggableRecord(const Json& record) const {
    if (record.is_string()) return loggable(record.get<std::string>());
    if (!record.is_structured()) return record;
    Json copy = record;
    if (copy.is_object()) copy.erase("access_token");
    // The recursion drops "access_token" at every depth, while numbers, booleans and nulls pass
    // unchanged.
    for (Json& member : copy) member = loggableRecord(member);
    return copy;
}

}  // namespace qb::old

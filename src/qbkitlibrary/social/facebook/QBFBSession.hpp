#pragma once

#include <map>

#include "qbkitlibrary/core/Signal.hpp"
#include "qbkitlibrary/social/facebook/QBFBParams.hpp"
#include "qbkitlibrary/social/facebook/RequestQueue.hpp"

namespace qb {

struct FinishedRequest {
    const QBFBRequest& request;
    const QBFBEvent& event;
};

/// Sent when a request of that type becomes current, and again for each further page.
inline Signal<QBFBRequest> facebookRequestBegan(RequestTypes type) {
    return {"QBFB", "requestBegan", static_cast<int>(type)};
}

/// Sent when a current request of that type has ended.
inline Signal<FinishedRequest> facebookRequestFinished(RequestTypes type) {
    return {"QBFB", "requestFinished", static_cast<int>(type)};
}

/// The core of the social client: the session, and the logins by which a request comes by the permissions it needs.
/// Every request ends in exactly one call of its callback.
class QBFBSession : public RequestQueue {
public:
    static inline const Permissions basicPermissions{"public_profile"};

    struct LoginParams {
        Permissions permissions = basicPermissions;
        FacebookCallback callback;
        bool blockInterface = false;
        bool queuePush = false;
        bool additionalPermissions = false;
    };

    /// The callback receives the session event.
    void login(LoginParams params);
    void login() { login(LoginParams{}); }
    /// Runs right after the current request, and fails all that are waiting.
    void logout(FacebookCallback callback = {});
    /// A user's permissions; at once when they have been fetched before.
    void getPermissions(const PermissionsQuery<QBFBEvent>& query);

    /// Nothing without a session.
    std::optional<AccessToken> getAccessToken() const { return sdk_.getCurrentAccessToken(); }
    bool isLoggedIn() const { return getAccessToken().has_value(); }
    /// False on a device without the SDK, where every request fails.
    bool isAvailable() const { return sdk_.isAvailable(); }

protected:
    QBFBSession();

    /// Whether there is a session, and it grants all of them.
    bool hasPermissions(const Permissions& permissions) const;
    /// Drops what is cached for "me".
    virtual void forgetUser() { permissionsCache_.erase("me"); }

private:
    void processRequest(const Request& request) override;
    void finishCurrentRequest(const QBFBEvent& event) override;

    void begin(const Request& request);
    void logInFor(const Request& request, QBFBRequest login);
    void failRequest(const QBFBRequest& request);
    void unblockInterface();

    void fbListener(QBFBEvent event);
    void changeSession(QBFBEvent& event);
    void reportError(const QBFBRequest& request, const QBFBEvent& event) const;
    std::string loggableResponse(const QBFBEvent& event) const;

    FacebookSdk& sdk_;
    Millis timeoutTime_;
    bool isBlockingInterface_ = false;
    std::map<std::string, QBFBEvent> permissionsCache_;
};

}  // namespace qb

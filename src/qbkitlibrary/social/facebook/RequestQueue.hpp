#pragma once

#include <deque>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/social/facebook/QBFBRequest.hpp"

namespace qb {

/// Base of every version of the social client. The SDK's events do not say which call they answer, so one request is
/// current at a time and all others wait.
class RequestQueue : public Owner {
public:
    /// Whether the player was logged in when the session last changed, in this run or an earlier one.
    static bool didLogin();

protected:
    using Request = Ref<QBFBRequest>;

    static void storeDidLogin(bool didLogin);

    /// Processes the request at once, or lets it wait for the current one. The origin is the caller's name, for debug
    /// prints: a builtin that every compiler here has, where std::source_location is missing from some.
    void makeRequest(QBFBRequest request, const char* origin = __builtin_FUNCTION());
    void makeRequest(const Request& request);
    /// Puts the request among the waiting ones.
    void holdBack(const Request& request);
    /// Makes the request that is next in line, if there is one.
    void makeNextRequest();
    /// Empties the queue, and gives its requests with the next in line last.
    std::deque<Request> takeWaitingRequests() { return std::exchange(requestQueue_, {}); }

    /// Null while the SDK is idle.
    Request currentRequest() const { return currentRequest_; }
    void makeCurrent(const Request& request) { currentRequest_ = request; }
    /// Leaves no request current, and no time-out running.
    void releaseCurrentRequest();

    /// Ends the current request with an error unless it is answered in time.
    void startTimeout(Millis time);
    void cancelTimeout() { timeoutTimer_.cancel(); }

    /// Hands a logout, a graph request or a dialog to the SDK.
    static void send(const QBFBRequest& request, FacebookCalls& sdk);
    /// Puts a successful answer through the current request's processor; then ends the request or asks for its next
    /// page.
    void processAnswer(QBFBEvent event);

private:
    /// Called while no request is current.
    virtual void processRequest(const Request& request) = 0;
    virtual void finishCurrentRequest(const QBFBEvent& event) = 0;

    Request currentRequest_;
    std::deque<Request> requestQueue_;
    PausableTimer timeoutTimer_;
};

}  // namespace qb

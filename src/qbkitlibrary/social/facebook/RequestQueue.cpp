/*
 * Admits one request at a time and keeps the rest in a double-ended queue whose back is next in
 * line. A derived class receives each admitted request in processRequest, and must release the
 * current one before it makes the next, or that one is only held back again. A final answer and
 * the time-out both end in finishCurrentRequest.
 */
#include "qbkitlibrary/social/facebook/RequestQueue.hpp"

#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

constexpr const char* kQBFBDidLogin = "kQBFBDidLogin";

}  // namespace

bool RequestQueue::didLogin() { return settings().read(kQBFBDidLogin, false); }

void RequestQueue::storeDidLogin(bool didLogin) { settings().write(kQBFBDidLogin, didLogin); }

void RequestQueue::makeRequest(QBFBRequest request, const char* origin) {
    request.debugTraceback = origin;
    makeRequest(std::make_shared<QBFBRequest>(std::move(request)));
}

void RequestQueue::makeRequest(const Request& request) {
    currentRequest_ ? holdBack(request) : processRequest(request);
}

void RequestQueue::holdBack(const Request& request) {
    // The back is served first: a pushed request overtakes all that wait, and the others keep
    // their order of arrival. With A and B waiting, a pushed C gives C, A, B.
    request->queuePush ? requestQueue_.push_back(request) : requestQueue_.push_front(request);
}

void RequestQueue::makeNextRequest() {
    if (requestQueue_.empty()) return;
    const Request next = std::move(requestQueue_.back());
    requestQueue_.pop_back();
    makeRequest(next);
}

void RequestQueue::releaseCurrentRequest() {
    cancelTimeout();
    currentRequest_.reset();
}

void RequestQueue::startTimeout(Millis time) {
    const auto giveUp = [this] { finishCurrentRequest({.isError = true}); };
    timeoutTimer_ = QBTimer::performWithDelay(*this, time, giveUp, 1, QBTimer::Listed::no);
}

void RequestQueue::send(const QBFBRequest& request, FacebookCalls& sdk) {
    if (request.type == RequestTypes::FB_LOGOUT) return sdk.logout();
    if (request.type == RequestTypes::FB_SHOW_DIALOG) return sdk.showDialog(request.action, request.params);
    sdk.request(request.path, request.httpMethod, request.params);
}

void RequestQueue::processAnswer(QBFBEvent event) {
    // This copy keeps the request alive while the member is reset. The release must come before
    // makeRequest, which would otherwise hold the next page back instead of processing it at once.
    const Request request = currentRequest_;
    if (!request->processResponse || request->processResponse(event, *request)) return finishCurrentRequest(event);
    releaseCurrentRequest();
    makeRequest(request);
}

}  // namespace qb

/*
 * Turns a caller's callback into the function that ends a request. The event is handed on whole or
 * reduced to an answer made from its response; an event with an error becomes a default answer,
 * whose outcome is failed, so the error's response does not reach a query's callback.
 */
#include "qbkitlibrary/social/facebook/QBFBParams.hpp"

#include "qbkitlibrary/storage/JsonFields.hpp"

// The clients run these under protected calls of their own.
namespace qb {
namespace {

GraphAnswer graphAnswerOf(const QBFBEvent& event, const engine::Json& value) {
    return event.isError ? GraphAnswer{} : GraphAnswer{GraphAnswer::Outcome::answered, value};
}

}  // namespace

QBFBRequest::Ending passEvent(FacebookCallback callback) {
    return [callback = std::move(callback)](const QBFBEvent& event) { callback.unguarded(event); };
}

QBFBRequest::Ending passResponse(GraphCallback callback) {
    return [callback = std::move(callback)](const QBFBEvent& event) {
        callback.unguarded(graphAnswerOf(event, event.response));
    };
}

QBFBRequest::Ending passData(GraphCallback callback) {
    return [callback = std::move(callback)](const QBFBEvent& event) {
        callback.unguarded(graphAnswerOf(event, memberOf(event.response, "data")));
    };
}

}  // namespace qb

#pragma once

#include <cstdint>

#include "engine/base/Callback.hpp"
#include "qbkitlibrary/social/facebook/Graph.hpp"

// What the social client's operations take and give.
namespace qb {

using FacebookCallback = engine::Callback<QBFBEvent>;

/// The result of a query: a record or a list of them, in the social network's own format.
struct GraphAnswer {
    enum class Outcome {
        answered,
        failed,   ///< By an error or a time-out.
        refused,  ///< The player did not grant what a list of friends needs.
    };

    Outcome outcome = Outcome::failed;
    engine::Json value;

    explicit operator bool() const { return outcome == Outcome::answered; }
};

using GraphCallback = engine::Callback<GraphAnswer>;

/// Ends a request by handing on its event.
QBFBRequest::Ending passEvent(FacebookCallback callback);
/// Ends a request by handing on its response.
QBFBRequest::Ending passResponse(GraphCallback callback);
/// Ends a request by handing on the "data" of its response.
QBFBRequest::Ending passData(GraphCallback callback);

template <class RequestParams>
struct PostParams {
    RequestParams requestParams;
    FacebookCallback callback;
    /// Each operation has its own defaults for these two.
    std::optional<bool> blockInterface;
    std::optional<std::string> analytics;
};

struct RequestDialogParams {
    engine::Json requestParams;
    GraphCallback callback;  ///< Its value is the dialog's result text.
};

struct UserQuery {
    std::string userId = "me";
    GraphCallback callback;
};

struct FriendsQuery {
    std::string userId = "me";
    graph::Fields fields;
    /// Keeps only the friends whose fields have these values.
    engine::Json filters;
    bool friendsWithoutApp = false;
    GraphCallback callback;
};

struct AppRequestsQuery {
    std::string userId = "me";
    graph::Fields fields;
    GraphCallback callback;
};

struct DeleteRequestParams {
    engine::Json request;    ///< An app request, as it was received.
    GraphCallback callback;  ///< Its value is the response text.
};

struct SetScoreParams {
    std::int64_t score = 0;
    std::string userId = "me";
    FacebookCallback callback;
};

struct DeleteScoreParams {
    std::string userId = "me";
    FacebookCallback callback;
};

template <class Answer>
struct PermissionsQuery {
    std::string userId = "me";
    bool invalidateCache = false;
    bool queuePush = false;
    engine::Callback<Answer> callback;
};

}  // namespace qb

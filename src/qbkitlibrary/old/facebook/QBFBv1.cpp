/*
 * Turns calls on the social network into queued requests and keeps the latest answer in a buffer.
 * The public methods go through queue, which wraps the callback so that the buffer is updated
 * before the caller hears. processRequest dispatches a request, or holds it back and logs in
 * first. Events return through fbListener, which updates the session before it answers the current
 * request. Scores and achievements are sent by report, over HTTP and outside the queue, once the
 * player's identifier is known.
 */
#include "qbkitlibrary/old/facebook/QBFBv1.hpp"

#include <utility>

#include "engine/native/Native.hpp"
#include "engine/net/Http.hpp"
#include "qbkitlibrary/core/tables/PrintTable.hpp"
#include "qbkitlibrary/social/facebook/Graph.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb::old {
namespace {

constexpr graph::PageLinks kPlainPageLinks{.dropVersion = false, .suffix = ""};

// Recognizes the record that queue builds for a failed request.
bool isFailureRecord(const Json& value) { return flagOf(value, "isError") == true; }

void confirmWallPost(const Json& answer) {
    if (!isFailureRecord(answer)) native().showAlert({"Share on Facebook", "Message posted!", {"Ok"}});
}

// An error with the code for an achievement already earned counts as completed, so reporting one
// twice does no harm. Without an error in the body, the HTTP status decides.
bool didCompleteAchievement(const HttpResponse& response) {
    constexpr int alreadyEarned = 3501;
    const Json error = memberOf(decodeJson(response.body), "error");
    return error.is_null() ? response.isSuccess() : integerOf(error, "code") == alreadyEarned;
}

}  // namespace

void QBFBv1::login(BufferCallback callback, Permissions permissions) {
    queue({.type = RequestTypes::FB_LOGIN, .permissions = std::move(permissions)}, Buffer::unchanged,
          std::move(callback));
}

void QBFBv1::logout(BufferCallback callback) {
    queue({.type = RequestTypes::FB_LOGOUT}, Buffer::unchanged, std::move(callback));
}

void QBFBv1::postToWall(Json info, const BufferCallback& callback, const std::string& userId) {
    // A caller without a callback gets the confirming alert instead, which stays away on failure.
    queue({.path = graph::path(userId, "feed"), .httpMethod = "POST", .params = std::move(info)}, Buffer::answer,
          callback ? callback : BufferCallback{*this, confirmWallPost});
}

void QBFBv1::postPhotoToUserAlbum(const std::string& description, const FileRef& photo, BufferCallback callback) {
    Json params{{"source", graph::fileParameter(photo)}};
    params["source"]["type"] = "image";
    if (!description.empty()) params["message"] = description;
    queue({.path = "me/photos", .httpMethod = "POST", .params = std::move(params)}, Buffer::answer,
          std::move(callback));
}

void QBFBv1::showDialog() {
    queue({.type = RequestTypes::FB_SHOW_DIALOG, .action = "stream.publish", .params = Json::object()},
          Buffer::unchanged, {});
}

void QBFBv1::getPlatformInfo() { queue({.path = "platform"}, Buffer::emptied, {}); }

void QBFBv1::getUserInfo(const BufferCallback& callback, const std::string& userId) {
    const auto onRecord = [this, callback](const Json& record) {
        // The identifier is stored before the callback runs, because report relies on finding it
        // there. A failed lookup leaves the earlier one alone.
        if (!isFailureRecord(record)) fbUserId_ = graph::idOf(record);
        callback(record);
    };
    queue({.path = graph::path(userId)}, Buffer::answer, {*this, onRecord});
}

void QBFBv1::getUserFriends(BufferCallback callback, const std::string& userId) {
    queue({.path = graph::path(userId, "friends"), .processResponse = graph::processResponseData({}, kPlainPageLinks)},
          Buffer::entries, std::move(callback));
}

void QBFBv1::getUserFriendsWithApp(BufferCallback callback, const std::string& userId) {
    queue({.path = graph::path(userId, "friends?fields=name,installed"),
           .processResponse = graph::processResponseData({{"installed", true}}, kPlainPageLinks)},
          Buffer::entries, std::move(callback));
}

void QBFBv1::likeObject(const std::string& objectId, BufferCallback callback) {
    queue({.path = graph::path(objectId, "likes"), .httpMethod = "POST"}, Buffer::emptied, std::move(callback));
}

void QBFBv1::setScore(std::int64_t score, const Callback<std::monostate>& callback) {
    // The callback runs for whatever response arrives, and does not tell success from failure.
    report("scores", fmt::format("score={}", score), {*this, [callback](const HttpResponse&) { callback({}); }});
}

void QBFBv1::completeAchievement(const std::string& achievementURL, const Callback<AchievementResult>& callback) {
    report("achievements", "achievement=" + graph::escaped(achievementURL),
           {*this, [callback](const HttpResponse& response) { callback({didCompleteAchievement(response)}); }});
}

void QBFBv1::report(const std::string& edge, const std::string& query, const Callback<HttpResponse>& onResponse) {
    const auto sendReport = [this, edge, query, onResponse](const Json&) {
        // Still empty here means that the lookup failed. The report is then dropped, and
        // onResponse is not called.
        if (fbUserId_.empty()) return;
        const std::string path =
            fmt::format("{}?{}&access_token={}", graph::path(fbUserId_, edge), query, graph::escaped(config_.appToken));
        http().request({.url = graph::address(path), .method = HttpMethod::post}, onResponse);
    };
    // The first report has to fetch the identifier; later ones go out at once until a closed
    // session clears it. The record passed along is ignored, so an empty one will do.
    fbUserId_.empty() ? getUserInfo({*this, sendReport}) : sendReport({});
}

// The buffer mode says what a success leaves behind: answer the whole response, entries its "data"
// member, emptied an empty array, and unchanged whatever was there. An error empties the buffer in
// every mode but unchanged.
void QBFBv1::queue(QBFBRequest request, Buffer buffer, BufferCallback callback) {
    if (buffer == Buffer::answer) request.processResponse = graph::processResponse;
    request.callback = [this, buffer, callback = std::move(callback)](const QBFBEvent& event) {
        if (buffer == Buffer::answer && !event.isError) {
            responseBuffer_ = event.response;
        } else if (buffer == Buffer::entries && !event.isError) {
            responseBuffer_ = memberOf(event.response, "data");
        } else if (buffer != Buffer::unchanged) {
            responseBuffer_ = Json::array();
        }
        trace("FINISH currentRequest", responseBuffer_);
        // A failed request hands over a marked record, which is not stored. After a successful
        // login or logout, whose mode is unchanged, the callback receives the buffer as it stands,
        // not the event's response.
        callback(event.isError ? Json{{"isError", true}, {"response", event.response}} : responseBuffer_);
    };
    makeRequest(std::move(request));
}

void QBFBv1::processRequest(const Request& request) {
    trace("MAKING REQUEST OLD", {{"type", request->type},
                                 {"path", request->path},
                                 {"httpMethod", request->httpMethod},
                                 {"action", request->action},
                                 {"params", request->params},
                                 {"permission", request->permissions}});
    // A login has to pass even while logged out, or it would be held back and ask for another
    // login without end.
    if (fbLoggedIn_ || request->type == RequestTypes::FB_LOGIN) return dispatch(request);
    holdBack(request);
    login();
}

void QBFBv1::finishCurrentRequest(const QBFBEvent& event) {
    // The current request is used without a check, so callers must make sure that there is one. It
    // is answered before it is released, and only then may the next one start.
    currentRequest()->answer(event);
    releaseCurrentRequest();
    makeNextRequest();
}

void QBFBv1::fbListener(const QBFBEvent& event) {
    trace("FB LISTENER", {{"type", nameOf(event.type)},
                          {"phase", nameOf(event.phase)},
                          {"isError", event.isError},
                          {"response", event.response}});
    // Errors leave before the session is touched, so a failed request does not log the player out
    // here.
    if (event.isError) return failCurrentRequest(event);

    // This has to precede the answer: finishing a request starts the next, and processRequest
    // would hold that back if the login were not yet noted.
    followSession(event);
    if (event.closesSession()) {
        // Empties the queue, so that nothing asked for in the closed session runs in the next one.
        takeWaitingRequests();
        fbUserId_.clear();
    }
    if (const Request request = currentRequest()) {
        // A request that an event of another kind cuts short has no answer.
        request->awaitedType() == event.type ? processAnswer(event) : finishCurrentRequest({.isError = true});
    }
    // Whoever logs in next must not be handed this player's last answer.
    if (event.closesSession()) responseBuffer_ = Json::array();
}

void QBFBv1::failCurrentRequest(const QBFBEvent& event) {
    // The message may quote a token, so it is stripped like a log line. An error that belongs to
    // no request ends with this alert.
    native().showAlert({"FB-Error", loggable(event.responseText()), {"OK"}});
    if (!currentRequest()) return;
    // Whatever waits for a login would only ask for it again.
    if (!fbLoggedIn_) {
        for (const Request& waiting : takeWaitingRequests()) waiting->answer(event);
    }
    // The current request comes last, because finishing it starts the next one, and the waiting
    // ones must be gone by then.
    finishCurrentRequest(event);
}

void QBFBv1::trace(const char* heading, const Json& record) const {
    // The heading is printed as it is, so anything taken from a request or response belongs in the
    // record, which has its tokens removed.
    printLine(heading);
    printTable(loggableRecord(record));
}

}  // namespace qb::old

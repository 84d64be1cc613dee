/*
 * Mirrors the player's social account in saved data, one entry for each key, and announces what
 * changes. Login and logout notifications drive it: a successful login fetches the user's record,
 * and a logout empties the data. Answers to the fetches come through callbacks owned by fetches_,
 * then are checked and written to asyncData_, which listeners follow. The listeners are in place
 * only between start and stop.
 */
#include "qbkitlibrary/social/facebook/QBFBService.hpp"

#include <algorithm>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/tables/PrintTable.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb {
namespace {

/// Only requests whose data decodes can be told to be the same.
bool isSameAppRequest(const Json& one, const Json& other) {
    const auto senderOf = [](const Json& request) { return graph::idOf(memberOf(request, "from")); };
    const auto dataOf = [](const Json& request) { return decodeJson(textOf(request, "data").value_or("")); };
    if (senderOf(one) != senderOf(other)) return false;
    const Json data = dataOf(one);
    // Without the null test, two requests from one sender whose data cannot be decoded would count
    // as equal, and one of them would be deleted.
    return !data.is_null() && data == dataOf(other);
}

bool isUsableRecord(const Json& value) { return !value.empty() && flagOf(value, "isError") != true; }

}  // namespace

QBFBService::QBFBService(QBFBServiceConfig config)
    : asyncData_({.filename = std::move(config.filename),
                  .dataNotifications = {{userInfo, {}}, {inboundRequests, {}}, {pictures, {}}, {friendsList, {}}},
                  .notificationsPrefix = std::move(config.notificationsPrefix),
                  .staticFields = true}) {}

void QBFBService::start() {
    // A second start changes nothing, so the listeners are registered once.
    if (std::exchange(isStarted_, true)) return;
    notifications().registerListener(facebookRequestBegan(RequestTypes::FB_LOGOUT), *this, [this] { onLogoutBegan(); });
    notifications().registerListener(facebookRequestFinished(RequestTypes::FB_LOGIN), *this,
                                     [this](const FinishedRequest& login) { onLoginEnded(login); });
    // Restored before connecting, so that a record fetched after the login replaces the saved one
    // and not the other way round.
    asyncData_.restoreLocalData();
    if (QBFB::didLogin() && !facebookConfig().dontReconnectOnStart) connect();
}

void QBFBService::stop() {
    if (!std::exchange(isStarted_, false)) return;
    notifications().deregister(facebookRequestBegan(RequestTypes::FB_LOGOUT), *this);
    notifications().deregister(facebookRequestFinished(RequestTypes::FB_LOGIN), *this);
    // The session itself stays open: stop ends only the listening and the pending fetches, and
    // keeps the data on disk where a logout would clear it.
    fetches_ = std::make_unique<Owner>();
    asyncData_.hibernateData();
}

void QBFBService::onLoginEnded(const FinishedRequest& login) {
    const bool isSuccess = !login.event.isError;
    // A login that only adds permissions neither fetches the user again nor, when it fails, logs
    // the player out. Its outcome is still announced below.
    if (!login.request.additionalPermissions) isSuccess ? fetchUserInfo({.disconnectOnFailure = true}) : disconnect();
    asyncData_.notifyWithPrefix({loggedIn}, isSuccess, loggedIn);
}

// Runs when the logout begins, before the SDK is asked, so the data is gone whatever the SDK
// answers.
void QBFBService::onLogoutBegan() {
    fetches_ = std::make_unique<Owner>();
    asyncData_.clearLocalDataAndSave();
    asyncData_.notifyWithPrefix({loggedIn}, false, loggedIn);
}

void QBFBService::broadcastCurrentState() {
    if (const Json stored = asyncData_.getLocalData(pictures); stored.is_object()) {
        // Picture files lie in the temporary directory and may vanish while their records stay
        // saved. The list is rebuilt before the broadcast, so that no listener is sent to a
        // missing file.
        Json kept = Json::object();
        for (const auto& [userId, picture] : stored.items()) {
            const auto filename = textOf(picture, "filename");
            if (filename && files().exists(*filename, Directory::temporary)) kept[userId] = picture;
        }
        asyncData_.writeLocalDataAndSave(pictures, kept);
    }
    asyncData_.notifyAllCurrentData();
}

// A failure stores false over the saved value. An answer that is empty or marked as an error is
// ignored, and the saved value stays.
void QBFBService::receive(const char* key, const GraphAnswer& answer) {
    if (answer.outcome == GraphAnswer::Outcome::failed) return asyncData_.writeLocalDataAndSave(key, false);
    // An empty list is a real answer for friendsList, from a player none of whose friends play; an
    // empty user record is not.
    const bool mayBeEmpty = std::string_view(key) == friendsList && answer.value.is_array();
    if (mayBeEmpty || isUsableRecord(answer.value)) asyncData_.writeLocalDataAndSave(key, answer.value);
}

void QBFBService::fetchUserInfo(UserInfoParams params) {
    const auto onAnswer = [this, params](const GraphAnswer& answer) {
        receive(userInfo, answer);
        // Looks at the answer and not at the stored value. A failed answer logs out; an empty
        // record does not, as it is neither null nor false.
        if (params.disconnectOnFailure && (answer.value.is_null() || answer.value == false)) disconnect();
    };
    client_.getUserInfo({.callback = {*fetches_, onAnswer}});
}

void QBFBService::fetchUserFriendsList(graph::Fields fields) {
    // The list is only a copy of the network's, so a failure may replace a saved one with false.
    const auto onAnswer = [this](const GraphAnswer& answer) { receive(friendsList, answer); };
    client_.getUserFriendsWithApp({.fields = std::move(fields), .callback = {*fetches_, onAnswer}});
}

void QBFBService::fetchInboundRequests(InboundRequestsParams params) {
    // Taken by value because removeDuplicates erases from the list. A failure returns at once, so
    // the saved requests stay, where receive would store false.
    const auto onAnswer = [this, params](GraphAnswer answer) {
        if (!answer) return;
        if (params.filterDuplicatedRequests) removeDuplicates(answer.value);
        storeRequestsWithData(answer.value);
    };
    client_.getReceivedRequests({.callback = {*fetches_, onAnswer}});
}

void QBFBService::removeDuplicates(Json& requests) {
    // Going backwards keeps the earliest copy and leaves the indexes still to be visited unmoved
    // by an erase. For A, B, A the last entry matches the first and goes, leaving A, B.
    for (std::size_t index = requests.size(); index-- > 0;) {
        // A copy, since the entry is erased below while onDeleted may still need it for its
        // message.
        const Json request = requests[index];
        const auto repeats = [&](const Json& earlier) { return isSameAppRequest(request, earlier); };
        if (std::none_of(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(index), repeats)) continue;
        const auto onDeleted = [request](const GraphAnswer& answer) {
            if (answer) return;
            print("Delete request ERROR");
            printTable(request);
        };
        // Owned by the service and not by fetches_, so replacing fetches_ at a logout does not
        // drop the report of a failure.
        deleteRequest(request, {*this, onDeleted});
        requests.erase(index);
    }
}

void QBFBService::storeRequestsWithData(const Json& requests) {
    Json kept = Json::array();
    // A request without data is deleted on the network and not kept. deleteRequest may rewrite the
    // stored list, so the new list is written only after the loop.
    for (const Json& request : requests)
        memberOf(request, "data").is_null() ? deleteRequest(request) : kept.push_back(request);
    if (!kept.empty()) asyncData_.writeLocalDataAndSave(inboundRequests, kept);
}

void QBFBService::fetchPicture(PictureParams params) {
    // Read again when the picture arrives: one asked for before the user's record is known is
    // fetched as "me" and filed under the identifier stored by then.
    const auto storedUserId = [this] { return graph::idOf(asyncData_.getLocalData(userInfo)); };
    const std::string userId = params.userId.value_or(storedUserId());
    // Both tests are needed, because a logout empties the stored pictures but not
    // currentSessionPictures_. The size plays no part: after a picture of 40, a call for 80 gets
    // the stored one unless ignoreSessionCache is set.
    if (!params.ignoreSessionCache && currentSessionPictures_.contains(userId) &&
        asyncData_.getLocalData(pictures).contains(userId)) {
        // Announced from a timer, so that the listener hears of it after this call has returned,
        // as with a real fetch.
        QBTimer::performWithDelay(*this, 0ms, [this] { asyncData_.sendDataNotification(pictures); });
        return;
    }
    const auto onPicture = [this, params, userId, storedUserId](const std::optional<FileRef>& file) {
        if (!file) return;
        const std::string owner = userId.empty() ? storedUserId() : userId;
        // Read at the time of the answer, so that pictures stored by other fetches in the meantime
        // are not lost.
        Json stored = asyncData_.getLocalData(pictures);
        if (!stored.is_object()) stored = Json::object();
        stored[owner] = {{"filename", file->filename},
                         {"directory", graph::directoryName(file->baseDir)},
                         {"width", params.width},
                         {"height", params.height}};
        currentSessionPictures_.insert(owner);
        asyncData_.writeLocalDataAndSave(pictures, stored);
    };
    client_.getPicture({.userId = userId.empty() ? "me" : userId,
                        .requestParams = {.width = params.width, .height = params.height},
                        .callback = {*fetches_, onPicture}});
}

void QBFBService::sendRequest(Json request, GraphCallback callback) {
    client_.showRequestDialog({.requestParams = std::move(request), .callback = std::move(callback)});
}

void QBFBService::deleteRequest(const Json& request, GraphCallback callback, bool doNotDeleteLocal) {
    if (!request.is_object() || !isUsableRecord(request)) return;
    client_.deleteRequest({.request = request, .callback = std::move(callback)});

    // The stored list is changed without waiting for the network, and a deletion that fails there
    // does not bring the entry back.
    Json stored = asyncData_.getLocalData(inboundRequests);
    if (doNotDeleteLocal || !stored.is_array()) return;
    const auto hasSameId = [&](const Json& other) { return graph::idOf(other) == graph::idOf(request); };
    if (const auto found = std::find_if(stored.begin(), stored.end(), hasSameId); found != stored.end()) {
        stored.erase(found);
        asyncData_.writeLocalDataAndSave(inboundRequests, stored);
    }
}

void QBFBService::deleteAllInboundRequests() {
    const Json stored = asyncData_.getLocalData(inboundRequests);
    if (!stored.is_array() || stored.empty()) return;
    // Leaves the stored list alone for each request, so that three requests cause one write at the
    // end and not three.
    for (const Json& request : stored) deleteRequest(request, {}, true);
    asyncData_.writeLocalDataAndSave(inboundRequests, Json::array());
}

}  // namespace qb

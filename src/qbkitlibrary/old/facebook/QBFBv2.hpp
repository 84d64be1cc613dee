#pragma once

#include <set>

#include "qbkitlibrary/old/facebook/OldFacebookClient.hpp"
#include "qbkitlibrary/social/facebook/ProfilePictures.hpp"
#include "qbkitlibrary/social/facebook/QBFBParams.hpp"

namespace qb::old {

/// The second version of the social client. It learns the granted permissions by asking for them after every login, and
/// starts the next request before it calls the callback of the last.
class QBFBv2 : public OldFacebookClient {
public:
    struct LoginParams {
        Permissions permissions{"basic_info", "user_likes", "friends_likes", "publish_stream", "publish_actions"};
        /// After a success the event's response is the list of the granted permissions.
        FacebookCallback callback;
    };
    struct DialogParams {
        Json requestParams;
        FacebookCallback callback;
    };

    void login(LoginParams params);
    void logout(FacebookCallback callback = {});
    bool isLoggedIn() const { return fbLoggedIn_; }
    /// A user's list of permissions; at once when it has been fetched before.
    void getPermissions(const PermissionsQuery<GraphAnswer>& query);

    /// Each shows its dialog. A result without a post counts as cancelled, and so as an error.
    void postToWall(DialogParams params) { showPostDialog("Post to Wall", "feed", std::move(params)); }
    void postPhotoToWall(DialogParams params) { postToWall(std::move(params)); }
    void showDialog(DialogParams params) { showPostDialog("Show Dialog", "feed", std::move(params)); }
    void showMessageDialog(DialogParams params) { showPostDialog("Send Message", "send", std::move(params)); }
    /// Sends app requests.
    void showRequestDialog(RequestDialogParams params);
    void postPhotoToUserAlbum(DialogParams params);

    void getPlatformInfo();
    void getUserInfo(UserQuery query);
    /// The friends of all pages, in one list. This version does not know `friendsWithoutApp`.
    void getUserFriends(FriendsQuery query);
    void getUserFriendsWithApp(FriendsQuery query);
    void setScore(SetScoreParams params);
    void getScore(UserQuery query);
    void deleteScore(DeleteScoreParams params);
    void getReceivedRequests(AppRequestsQuery query);
    /// Fails at once for a request without an identifier.
    void deleteRequest(DeleteRequestParams params);

    void getPicture(const PictureQuery& query) { pictures_.getPicture(query); }
    void getUserListPictures(PictureListQuery query) { pictures_.getUserListPictures(std::move(query)); }

private:
    static QBFBRequest::Processor listProcessor(Json filters = {}) {
        return graph::processResponseData(std::move(filters), {.dropVersion = false});
    }
    void showPostDialog(const char* hit, const char* action, DialogParams params);
    /// Adds the player's token to the path once the permissions are granted. Otherwise `onRefused` runs, or else the
    /// request fails.
    void makeRequestWithToken(const QBFBRequest& request, std::function<void()> onRefused = {});
    void lookUpPicture(const std::string& path, const Callback<Json>& onAnswer);

    bool hasPermissions(const Permissions& permissions) const;
    void processRequest(const Request& request) override;
    void begin(const Request& request);
    QBFBRequest::Ending redispatch(const Request& request);
    void finishCurrentRequest(const QBFBEvent& event) override;
    void fbListener(const QBFBEvent& event) override;
    void refreshPermissions(const QBFBEvent& login);
    void closeSession();

    std::set<std::string> currentPermissions_;
    std::map<std::string, Json> permissionsCache_;
    ProfilePictures pictures_{[this](const auto& path, auto onAnswer) { lookUpPicture(path, onAnswer); }};
};

}  // namespace qb::old

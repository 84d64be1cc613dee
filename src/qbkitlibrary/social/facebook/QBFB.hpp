#pragma once

#include "qbkitlibrary/social/facebook/ProfilePictures.hpp"
#include "qbkitlibrary/social/facebook/QBFBSession.hpp"
#include "qbkitlibrary/social/sdk/QBFBConfig.hpp"

namespace qb {

/// The client of the social network. An operation logs the player in first when it must:
///
///     qbfb().postToWall({.requestParams = facebookConfig().shareInfo,
///                        .callback = {*this, [this](const QBFBEvent& event) { if (!event.isError) unlock(); }}});
class QBFB : public QBFBSession {
public:
    QBFB();

    /// Localises the post and shows it in the feed dialog. Cancelling counts as an error.
    void postToWall(PostParams<WallPost> params);
    void postPhotoToWall(PostParams<WallPost> params) { postToWall(std::move(params)); }
    /// Uploads the "source" of the parameters, a `graph::fileParameter`.
    void postPhotoToUserAlbum(PostParams<Json> params);
    /// The feed dialog, with the parameters as they are.
    void showDialog(PostParams<Json> params);
    /// The dialog that sends a private message.
    void showMessageDialog(PostParams<Json> params);
    /// Invites friends who do not play; a failure comes with its `error`.
    void showInviteFriendsWithoutAppDialog(PostParams<Json> params);
    /// Sends app requests.
    void showRequestDialog(RequestDialogParams params);

    /// The localisation keys of the current store's name and of its devices.
    static std::string getStoreName();
    static std::string getSupportedDevices();
    /// Opens the maker's page, and says whether that worked. Only phones and tablets open it.
    static bool openQuarboFBPage();

    void getPlatformInfo();
    /// A record with the user's identifier and names.
    void getUserInfo(UserQuery query);
    /// The friends of all pages, in one list.
    void getUserFriends(FriendsQuery query);
    void getUserFriendsWithApp(FriendsQuery query) { getUserFriends(std::move(query)); }
    void getUserFriendsWithoutApp(FriendsQuery query);
    /// The app requests that the user has received.
    void getReceivedRequests(AppRequestsQuery query);
    /// Fails at once for a request without an identifier.
    void deleteRequest(DeleteRequestParams params);

    /// Does nothing, and does not call back, while score sync is off.
    void setScore(SetScoreParams params);
    void getScore(UserQuery query);
    void deleteScore(DeleteScoreParams params);
    /// Switching on may ask for a permission. The callback receives what the switch has become.
    void setEnableScoreSync(bool enabled, const Callback<bool>& callback);
    /// Until it has been switched, it is on while the player allows publishing.
    bool getEnableScoreSync() const;

    void getPicture(const PictureQuery& query) { pictures_.getPicture(query); }
    void getUserListPictures(PictureListQuery query) { pictures_.getUserListPictures(std::move(query)); }

private:
    static inline const Permissions friendsPermissions{"public_profile", "user_friends"};
    static inline const Permissions publishingPermissions{"public_profile", "publish_actions"};

    void forgetUser() override;
    void showPostDialog(const char* action, const Permissions& permissions, PostParams<Json> params);
    /// Makes the request only once its permissions are granted. Otherwise `onRefused` runs, or else the request fails.
    void makePermittedRequest(QBFBRequest request, std::function<void()> onRefused = {});

    ProfilePictures pictures_;
};

inline QBFB& qbfb() { return require<QBFB>(); }

}  // namespace qb

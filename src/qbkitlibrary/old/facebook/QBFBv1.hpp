#pragma once

#include <cstdint>
#include <variant>

#include "engine/base/Callback.hpp"
#include "engine/files/FileRef.hpp"
#include "qbkitlibrary/old/facebook/OldFacebookClient.hpp"

namespace engine {
struct HttpResponse;
}

namespace qb::old {

/// The first version of the social client. A request made while logged out logs in first, and is dropped without a word
/// if that login is cancelled.
class QBFBv1 : public OldFacebookClient {
public:
    /// Receives the response buffer or, when the request has failed, a record with "isError" and "response".
    using BufferCallback = Callback<Json>;
    struct AchievementResult {
        bool didComplete = false;
    };

    static inline const Permissions defaultPermissions{"basic_info", "publish_stream", "user_likes", "friends_likes",
                                                       "publish_actions"};

    /// These two hand on whatever the previous request has left in the buffer.
    void login(BufferCallback callback = {}, Permissions permissions = defaultPermissions);
    void logout(BufferCallback callback = {});

    /// Without a callback, an alert confirms the post.
    void postToWall(Json info, const BufferCallback& callback = {}, const std::string& userId = "me");
    void postPhotoToWall(Json info, const BufferCallback& callback = {}, const std::string& userId = "me") {
        postToWall(std::move(info), callback, userId);
    }
    /// The description, if there is one, becomes the photo's "message".
    void postPhotoToUserAlbum(const std::string& description, const FileRef& photo, BufferCallback callback = {});
    /// Shows the dialog that publishes a post.
    void showDialog();
    void getPlatformInfo();
    /// Scores and achievements are then reported for that user.
    void getUserInfo(const BufferCallback& callback, const std::string& userId = "me");
    /// Each gives the friends of all pages in one list.
    void getUserFriends(BufferCallback callback, const std::string& userId = "me");
    void getUserFriendsWithApp(BufferCallback callback, const std::string& userId = "me");
    /// Gives an empty list.
    void likeObject(const std::string& objectId, BufferCallback callback = {});

    /// These two go beside the queue, with the application's token. Without a user they send and call nothing.
    void setScore(std::int64_t score, const Callback<std::monostate>& callback = {});
    void completeAchievement(const std::string& achievementURL, const Callback<AchievementResult>& callback = {});

private:
    /// What a successful request leaves in the buffer.
    enum class Buffer { unchanged, emptied, answer, entries };

    void queue(QBFBRequest request, Buffer buffer, BufferCallback callback);
    void report(const std::string& edge, const std::string& query, const Callback<HttpResponse>& onResponse);
    void processRequest(const Request& request) override;
    void finishCurrentRequest(const QBFBEvent& event) override;
    void fbListener(const QBFBEvent& event) override;
    void failCurrentRequest(const QBFBEvent& event);
    void trace(const char* heading, const Json& record) const;

    std::string fbUserId_;
    Json responseBuffer_ = Json::array();
};

}  // namespace qb::old

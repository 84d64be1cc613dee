#pragma once

#include <set>

#include "qbkitlibrary/social/facebook/QBFB.hpp"
#include "qbkitlibrary/storage/QBAsyncData.hpp"

namespace qb {

struct QBFBServiceConfig {
    std::string filename = "qbfbservice.json";
    SignalPath notificationsPrefix{"kFacebookService"};
};

/// Keeps a saved copy of the player's account and announces every change of it, so that a screen only listens and asks
/// for a broadcast.
class QBFBService : public Owner {
public:
    /// The user's record; false after a fetch that failed, even over a saved one.
    static constexpr const char* userInfo = "userInfo";
    /// The list of app requests received.
    static constexpr const char* inboundRequests = "inboundRequests";
    /// By user identifier: "filename", "directory", "width" and "height".
    static constexpr const char* pictures = "pictures";
    /// The list of friends who play, maybe empty; false after a fetch that failed, even over a saved one.
    static constexpr const char* friendsList = "friendsList";
    /// Announced, but not stored: true or false after every login, and false at every logout.
    static constexpr const char* loggedIn = "loggedIn";

    struct UserInfoParams {
        bool disconnectOnFailure = false;  ///< Logs out when the fetch fails, whatever was saved.
    };
    struct InboundRequestsParams {
        bool filterDuplicatedRequests = false;
    };
    struct PictureParams {
        std::optional<std::string> userId;  ///< By default the stored user.
        double width = 40;
        double height = 40;
        bool ignoreSessionCache = false;
    };

    explicit QBFBService(QBFBServiceConfig config = {});

    /// Where one of the keys above is announced.
    Signal<DataChange> signal(const char* key) const { return asyncData_.signal({key}); }
    const QBAsyncData& asyncData() const { return asyncData_; }

    /// Restores the saved data, follows the session from now on, and reconnects a player who had logged in.
    void start();
    /// Saves the data and forgets it.
    void stop();
    void connect() { client_.login(); }
    void disconnect() { client_.logout(); }
    /// Drops the pictures whose files are gone, and announces every stored key.
    void broadcastCurrentState();

    /// Each fetch stores and announces what it receives.
    void fetchUserInfo(UserInfoParams params);
    void fetchInboundRequests(InboundRequestsParams params);
    void fetchPicture(PictureParams params);
    void fetchUserFriendsList(graph::Fields fields = {});

    /// Shows the dialog that sends an app request.
    void sendRequest(Json request, GraphCallback callback = {});
    /// Deletes an app request on the network and, unless told not to, from the stored list.
    void deleteRequest(const Json& request, GraphCallback callback = {}, bool doNotDeleteLocal = false);
    void deleteAllInboundRequests();

private:
    void onLoginEnded(const FinishedRequest& login);
    void onLogoutBegan();
    void receive(const char* key, const GraphAnswer& answer);
    void removeDuplicates(Json& requests);
    void storeRequestsWithData(const Json& requests);

    QBFB& client_ = qbfb();
    QBAsyncData asyncData_;
    std::set<std::string> currentSessionPictures_;
    bool isStarted_ = false;
    /// Replaced whenever the data is emptied, so that a late answer cannot be saved in its place.
    std::unique_ptr<Owner> fetches_ = std::make_unique<Owner>();
};

/// A service with the default configuration, started at its first use.
struct QBFBServiceSingleton : QBFBService {
    QBFBServiceSingleton() { start(); }
};

}  // namespace qb

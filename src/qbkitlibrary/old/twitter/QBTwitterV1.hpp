#pragma once

#include <optional>

#include "qbkitlibrary/old/twitter/TwitterV1.hpp"

namespace qb::old {

/// Tweets from the player's own account, whose access token it keeps in a file that only its owner can read.
/// Whatever reaches the service needs a `QBTwitterConfig`.
class QBTwitterV1 : public Owner {
public:
    struct Result {
        bool isError = false;
        std::string message;
        /// The message is one of the service's errors that the player has been told of.
        bool expected = false;
    };
    struct RestoreParams {
        Callback<Result> callback;
        bool backgroundRequest = false;  ///< Shows no activity indicator.
    };
    struct LoginParams {
        Callback<Result> callback;
        bool skipRestore = false;
    };

    /// Logs in with the saved token, if the service still accepts it.
    void restoreSavedAccessToken(const RestoreParams& params);
    /// Tries the saved token, and then asks the player.
    void login(const LoginParams& params);
    /// Forgets the account, in the file too.
    void logout(const Callback<Result>& callback = {});
    bool isLoggedIn() const { return account_.has_value(); }
    std::optional<std::string> getScreenName() const;

    /// Logs in if need be, lets the player confirm the message, and posts it.
    void tweet(const std::string& message, const Callback<Result>& callback = {});

private:
    struct Account {
        oAuth::Credentials accessToken;
        std::string screenName;
        std::string id;
    };

    void logInInteractively(const Callback<Result>& callback);
    void publish(const std::string& message, const Callback<Result>& callback);

    TwitterV1& client_ = require<TwitterV1>();
    std::optional<Account> account_;
};

}  // namespace qb::old

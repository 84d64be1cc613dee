#pragma once

#include "qbkitlibrary/social/sdk/LateAnsweringFacebook.hpp"

namespace qb {

/// The simulator's social SDK: three fake users, who grant every permission, and alerts in place of the dialogs.
class DummyFacebook : public LateAnsweringFacebook {
public:
    std::optional<AccessToken> getCurrentAccessToken() override;
    /// Asks in an alert who is to log in, unless a user is remembered.
    void login(const Permissions& permissions) override;
    void logout() override;
    /// Knows the user, the friends and the app requests.
    void request(const std::string& path, const std::string& httpMethod, const Json& params) override;
    /// Knows the "feed" dialog.
    void showDialog(const std::string& action, const Json& params) override;

    /// The current user's record; null while logged out.
    Json rawCurrentUserInfo() const;

private:
    Millis answerDelay() override;
    void askWhoLogsIn();
    void logInAs(int user);
    void answerRequest(const Json& response);
    Json friendsOfCurrentUser() const;

    std::optional<int> user_;
};

}  // namespace qb

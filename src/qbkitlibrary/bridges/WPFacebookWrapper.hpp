#pragma once

#include <optional>
#include <vector>

#include "qbkitlibrary/bridges/WPEvent.hpp"

namespace qb {

/// The social network's operations on Windows Phone. Each gives the native answer; outcomes reach the listener.
class WPFacebookWrapper : public Owner {
public:
    struct AccessToken {
        std::string token;
        Json expirationDate;
        std::vector<std::string> grantedPermissions;
    };

    /// The application's id, that of `QBFBConfig`, goes with every login.
    explicit WPFacebookWrapper(std::string appId);

    /// Hears the native side's events, in place of the earlier listener; what it gives is their answer.
    void setFBConnectListener(std::function<Json(const WPEvent&)> listener) { listener_ = std::move(listener); }

    Json login(const std::vector<std::string>& permissions) const;
    Json logout() const;
    Json request(const std::string& path, const std::string& httpMethod, const Json& params) const;
    Json showDialog(const std::string& action, const Json& params) const;
    /// Nothing while nobody is logged in.
    std::optional<AccessToken> getCurrentAccessToken() const;

private:
    std::string appId_;
    std::function<Json(const WPEvent&)> listener_;
};

}  // namespace qb

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/Plugins.hpp"
#include "qbkitlibrary/social/sdk/QBFBEvent.hpp"

namespace qb {

using Permissions = std::vector<std::string>;

struct AccessToken {
    std::string token;  ///< A secret.
    engine::Json expirationDate;
    Permissions grantedPermissions;
};

/// What every generation of the social SDK offers. Each call is answered by one event at the SDK's listener.
class FacebookCalls : public engine::Plugin {
public:
    using Listener = std::function<void(const QBFBEvent&)>;

    virtual void logout() = 0;
    /// A graph request. The method is "GET", "POST" or empty.
    virtual void request(const std::string& path, const std::string& httpMethod, const engine::Json& params) = 0;
    virtual void showDialog(const std::string& action, const engine::Json& params) = 0;
};

/// The social network's SDK: an optional plug-in, or what stands in for it.
class FacebookSdk : public FacebookCalls {
public:
    static constexpr const char* name = "plugin.facebook";

    /// Nothing without a session.
    virtual std::optional<AccessToken> getCurrentAccessToken() = 0;
    virtual void login(const Permissions& permissions) = 0;
    /// Installs the one listener, in place of an earlier one.
    virtual void setFBConnectListener(Listener listener) = 0;
    /// Reports the installation, if this SDK can.
    virtual void publishInstall() {}
    /// False where no call can ever succeed.
    virtual bool isAvailable() const { return true; }
};

/// The simulated SDK in the simulator, the bridge on Windows Phone, else the plug-in. Without the plug-in, an SDK that
/// answers every call with a failure on a later tick.
FacebookSdk& chooseFacebookSdk();

}  // namespace qb

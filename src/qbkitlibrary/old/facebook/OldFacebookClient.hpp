#pragma once

#include "qbkitlibrary/social/facebook/RequestQueue.hpp"
#include "qbkitlibrary/social/sdk/QBFBConfig.hpp"

namespace qb::old {

/// The earlier generation of the social network's plug-in, which is given its listener with each login.
class FacebookPlugin : public FacebookCalls {
public:
    static constexpr const char* name = "facebook";

    virtual void login(const std::string& appId, Listener listener, const Permissions& permissions) = 0;
};

/// What both old social clients do alike: they keep track of the session themselves, and start every run logged out.
class OldFacebookClient : public RequestQueue {
protected:
    /// Makes the request current and hands it to the plug-in. Without the plug-in a login fails on a later tick, so
    /// nothing but logins ever comes here.
    void dispatch(const Request& request);
    /// Notes the session that the event opens or closes.
    void followSession(const QBFBEvent& event);
    /// The text without the player's token, or any other.
    std::string loggable(const std::string& text) const;
    /// The record with every text in it made so, and with the fields that hold tokens left out.
    Json loggableRecord(const Json& record) const;

    const QBFBConfig config_ = facebookConfig();
    bool fbLoggedIn_ = false;
    std::string userAccessToken_;

private:
    virtual void fbListener(const QBFBEvent& event) = 0;

    FacebookPlugin* plugin_ = findPlugin<FacebookPlugin>(FacebookPlugin::name);
};

}  // namespace qb::old

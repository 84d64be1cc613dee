/*
 * Picks the SDK for the device and supplies two of the candidates: an adapter that forwards to the
 * Windows Phone bridge, and a substitute that fails every call. Both keep to the FacebookSdk
 * interface, so callers learn the outcome from listener events either way.
 */
#include "qbkitlibrary/social/sdk/FacebookSdk.hpp"

#include "qbkitlibrary/bridges/WPFacebookWrapper.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/social/sdk/DummyFacebook.hpp"
#include "qbkitlibrary/social/sdk/QBFBConfig.hpp"

namespace qb {
namespace {

class WindowsPhoneFacebook : public FacebookSdk {
public:
    std::optional<AccessToken> getCurrentAccessToken() override {
        const auto token = bridge_.getCurrentAccessToken();
        if (!token) return std::nullopt;
        return AccessToken{token->token, token->expirationDate, token->grantedPermissions};
    }
    void login(const Permissions& permissions) override { bridge_.login(permissions); }
    void logout() override { bridge_.logout(); }
    void request(const std::string& path, const std::string& httpMethod, const Json& params) override {
        bridge_.request(path, httpMethod, params);
    }
    void showDialog(const std::string& action, const Json& params) override { bridge_.showDialog(action, params); }
    void setFBConnectListener(Listener listener) override {
        // The bridge hands over named fields and wants a JSON value back, so the event is
        // translated here and a null returned. The closure owns the listener.
        bridge_.setFBConnectListener([listener = std::move(listener)](const WPEvent& event) {
            listener(facebookEventFrom(event.fields));
            return Json();
        });
    }

private:
    WPFacebookWrapper bridge_{facebookConfig().appId};
};

class MissingFacebook : public LateAnsweringFacebook {
public:
    bool isAvailable() const override { return false; }
    std::optional<AccessToken> getCurrentAccessToken() override { return std::nullopt; }
    void login(const Permissions&) override { answer(loginWithoutSdk()); }
    void logout() override { answer({.type = Type::session, .phase = Phase::logout, .isError = true}); }
    void request(const std::string&, const std::string&, const Json&) override { refuse(Type::request); }
    void showDialog(const std::string&, const Json&) override { refuse(Type::dialog); }

private:
    // Even without a delay the answer goes through the timer, so a caller does not get its event
    // from inside its own call.
    Millis answerDelay() override { return 0ms; }
};

}  // namespace

FacebookSdk& chooseFacebookSdk() {
    // The order matters: the simulator wins over the phone it may be simulating, and the plug-in
    // is looked for only when neither test holds.
    if (platform().simulator) return require<DummyFacebook>();
    if (platform().winphone) return require<WindowsPhoneFacebook>();
    if (auto* plugin = findPlugin<FacebookSdk>(FacebookSdk::name)) return *plugin;
    return require<MissingFacebook>();
}

}  // namespace qb

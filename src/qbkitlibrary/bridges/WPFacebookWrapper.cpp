/*
 * Turns each operation into a named native event and hands its answer back as it comes; only the
 * access token is unpacked into a typed value. Events the other way arrive through one listener
 * registered in the constructor, which passes them to whatever `listener_` holds at that moment.
 */
#include "qbkitlibrary/bridges/WPFacebookWrapper.hpp"

namespace qb {

namespace {

std::string facebookEvent(std::string_view operation) { return fmt::format("WP8-WPFacebookWrapper.{}", operation); }

}  // namespace

WPFacebookWrapper::WPFacebookWrapper(std::string appId) : appId_(std::move(appId)) {
    listenToWPEvent(*this, facebookEvent("listener"), [this](const WPEvent& event) {
        // A copy, as the listener may replace itself.
        if (const auto listener = listener_) event.answer = listener(event);
    });
}

Json WPFacebookWrapper::login(const std::vector<std::string>& permissions) const {
    return dispatchWPEvent(facebookEvent("login"), {{"appId", appId_}, {"permissions", permissions}});
}

Json WPFacebookWrapper::logout() const { return dispatchWPEvent(facebookEvent("logout")); }

Json WPFacebookWrapper::request(const std::string& path, const std::string& httpMethod, const Json& params) const {
    return dispatchWPEvent(facebookEvent("request"), {{"path", path}, {"httpMethod", httpMethod}, {"params", params}});
}

Json WPFacebookWrapper::showDialog(const std::string& action, const Json& params) const {
    return dispatchWPEvent(facebookEvent("showDialog"), {{"action", action}, {"params", params}});
}

std::optional<WPFacebookWrapper::AccessToken> WPFacebookWrapper::getCurrentAccessToken() const {
    Json answer = dispatchWPEvent(facebookEvent("getCurrentAccessToken"));
    // On a non-const object, `[]` adds a null for a missing key instead of failing, so an answer
    // without a token ends here too.
    if (!answer.is_object() || !answer["token"].is_string()) return std::nullopt;
    AccessToken token{answer["token"].get<std::string>(), answer["expirationDate"]};
    // A missing list is null and loops zero times; entries that are not texts are skipped.
    for (const Json& permission : answer["grantedPermissions"]) {
        if (permission.is_string()) token.grantedPermissions.push_back(permission.get<std::string>());
    }
    return token;
}

}  // namespace qb

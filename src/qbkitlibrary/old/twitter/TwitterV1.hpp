#pragma once

#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/social/twitter/OAuth.hpp"

namespace engine {
struct UrlRequest;
}

namespace qb::old {

/// The application at the microblog service. Its values belong in the settings of the build.
struct QBTwitterConfig {
    std::string key;
    std::string secret;
    /// Where the service sends the player after the authorisation.
    std::string webURL;
};

/// The client of the microblog service at the setting "twitter.apiURL".
class TwitterV1 : public Owner {
public:
    using Fields = std::map<std::string, std::string>;

    /// Exactly one of them is called.
    struct LoginCallbacks {
        /// Receives "oauth_token" and "oauth_token_secret", and whatever else the service has sent.
        Callback<Fields> onSuccess;
        Callback<std::string> onError;
        Callback<std::monostate> onCancel;
    };
    struct Answer {
        /// Null when the body is not JSON.
        Json decoded;
        /// The request has failed, or its body is not JSON.
        bool isError = false;
        /// The body without secrets, for messages.
        std::string body;
    };
    struct Request {
        oAuth::Credentials consumer;
        oAuth::Credentials accessToken;
        std::string path;  ///< Below the root of the API's version.
        HttpMethod method = HttpMethod::get;
        oAuth::Parameters values;
        Callback<Answer> callback;
    };

    /// Gets a request token, lets the player authorise it in a web pop-up, and exchanges it for an access token.
    void login(const QBTwitterConfig& config, const LoginCallbacks& callbacks);
    /// Sends one signed request.
    void send_request(const Request& request);

    /// Splits "a=1&b=2" into its fields, and leaves their values as they are.
    static Fields responseToTable(std::string_view text);

private:
    struct Authorisation {
        QBTwitterConfig config;
        LoginCallbacks callbacks;
        oAuth::Credentials requestToken;

        void fail(const std::string& message) const;
    };

    void showAuthorisationPage(Authorisation authorisation, const oAuth::Answer& requestToken);
    bool mayLoad(const Authorisation& authorisation, const UrlRequest& request);
    void exchangeToken(const Authorisation& authorisation, Fields callbackQuery);
};

}  // namespace qb::old

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Callback.hpp"
#include "engine/net/Http.hpp"

/// Signs web requests by OAuth 1.0 (RFC 5849) with HMAC-SHA1, and sends them.
namespace qb::oAuth {

/// Names and values, unencoded. A name may occur more than once.
using Parameters = std::vector<std::pair<std::string, std::string>>;

/// An identifier with its secret: the application's, or a token's.
struct Credentials {
    std::string key;
    std::string secret;
};

struct Answer {
    /// No answer came, or one whose status is not a success.
    bool failure = false;
    int status = 0;
    std::string response;
};

using AnswerCallback = engine::Callback<Answer>;

/// The first step: asks for a token that the user can authorise, who is then sent to `token_ready_url`.
void getRequestToken(const Credentials& consumer, const std::string& token_ready_url,
                     const std::string& request_token_url, AnswerCallback callback);

/// The last step: exchanges the authorised token for an access token.
void getAccessToken(const Credentials& consumer, const Credentials& token, const std::string& verifier,
                    const std::string& access_token_url, AnswerCallback callback);

/// A signed request to the API. A pair of the body replaces any earlier parameter of its name.
void makeRequest(const std::string& url, const Parameters& body, const Credentials& consumer, const Credentials& token,
                 engine::HttpMethod method, AnswerCallback callback);

/// The parameters as a query with their signature; for a GET, the whole address. The address is signed as it is given,
/// and the parameter "oauth_token_secret" goes into the key alone.
std::string oAuthSign(const std::string& url, engine::HttpMethod method, const Parameters& args,
                      const std::string& consumer_secret);

/// Percent-encodes all but the unreserved characters.
std::string encode_parameter(std::string_view text);

/// The HMAC-SHA1 of a text, as hexadecimal digits or as raw bytes.
std::string sha1(std::string_view str, std::string_view key, bool binary = false);

/// A fresh text for each request, keyed by the setting "oAuth.nonceKey".
std::string get_nonce();

/// The next whole second since the epoch.
std::string get_timestamp();

/// These two send what has been signed already.
void rawGetRequest(const std::string& url, AnswerCallback callback);
void rawPostRequest(const std::string& url, const std::string& rawdata, AnswerCallback callback);

}  // namespace qb::oAuth

/*
 * Signs requests by OAuth 1.0 with HMAC-SHA1 and sends them as forms. Each step gathers its own
 * parameters, sendSigned adds the common ones, oAuthSign turns the whole set into a signed text,
 * and a raw request sends it. The request token comes first, and is then exchanged with the
 * verifier for the access token. A token's secret travels among the parameters as far as
 * oAuthSign, which takes it out for the key.
 */
#include "qbkitlibrary/social/twitter/OAuth.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/net/Digest.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"

namespace qb::oAuth {
namespace {

using engine::HttpMethod;

constexpr const char* kTokenSecret = "oauth_token_secret";

std::time_t secondsSinceEpoch() { return std::chrono::system_clock::to_time_t(engine::wallNow()); }

void sendForm(engine::HttpRequest request, AnswerCallback callback) {
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    const auto onResponse = [callback = std::move(callback)](const engine::HttpResponse& response) {
        callback({.failure = !response.isSuccess(), .status = response.status, .response = response.body});
    };
    engine::http().request(std::move(request), {engine::runtime(), onResponse});
}

/// Adds the step's own parameters to those that every request has, then signs and sends.
void sendSigned(const std::string& url, HttpMethod method, const Credentials& consumer, const Parameters& own,
                AnswerCallback callback) {
    std::map<std::string, std::string> all{{"oauth_consumer_key", consumer.key},
                                           {"oauth_nonce", get_nonce()},
                                           {"oauth_signature_method", "HMAC-SHA1"},
                                           {"oauth_timestamp", get_timestamp()},
                                           {"oauth_version", "1.0"}};
    // Written last, so a step's own value replaces a common one of the same name.
    for (const auto& [name, value] : own) all[name] = value;
    const std::string signedText = oAuthSign(url, method, {all.begin(), all.end()}, consumer.secret);
    // For GET the signed text is the whole address with its query; for POST it is the body, and
    // the address goes separately.
    method == HttpMethod::get ? rawGetRequest(signedText, std::move(callback))
                              : rawPostRequest(url, signedText, std::move(callback));
}

}  // namespace

void getRequestToken(const Credentials& consumer, const std::string& token_ready_url,
                     const std::string& request_token_url, AnswerCallback callback) {
    // There is no token yet, so the signing key will end in a bare "&".
    sendSigned(request_token_url, HttpMethod::post, consumer, {{"oauth_callback", token_ready_url}},
               std::move(callback));
}

void getAccessToken(const Credentials& consumer, const Credentials& token, const std::string& verifier,
                    const std::string& access_token_url, AnswerCallback callback) {
    makeRequest(access_token_url, {{"oauth_verifier", verifier}}, consumer, token, HttpMethod::post,
                std::move(callback));
}

void makeRequest(const std::string& url, const Parameters& body, const Credentials& consumer, const Credentials& token,
                 HttpMethod method, AnswerCallback callback) {
    Parameters own{{"oauth_token", token.key}, {kTokenSecret, token.secret}};
    own.insert(own.end(), body.begin(), body.end());
    sendSigned(url, method, consumer, own, std::move(callback));
}

std::string oAuthSign(const std::string& url, HttpMethod method, const Parameters& args,
                      const std::string& consumer_secret) {
    // The code below only tells GET from the rest, so a PUT would be signed as a POST.
    engine::expect(method != HttpMethod::put, "ERROR : oAuth : oAuthSign - the method must be GET or POST");
    std::string tokenSecret;
    Parameters encoded;
    for (const auto& [name, value] : args) {
        // The secret only feeds the key; left among the parameters it would be sent along with the
        // request.
        if (name == kTokenSecret) {
            tokenSecret = value;
        } else {
            encoded.emplace_back(encode_parameter(name), encode_parameter(value));
        }
    }
    // OAuth orders parameters by their encoded form, so the sorting must follow the encoding.
    // Given b=2 and a=1, the query becomes "a=1&b=2".
    std::ranges::sort(encoded);
    std::string query;
    for (const auto& [name, value] : encoded)
        query.append(query.empty() ? "" : "&").append(name).append("=").append(value);

    const bool isGet = method == HttpMethod::get;
    // The query is encoded as a whole although its names and values already are: the standard has
    // them escaped twice in the base text, and the "=" and "&" between them once.
    const std::string base =
        fmt::format("{}&{}&{}", isGet ? "GET" : "POST", encode_parameter(url), encode_parameter(query));
    const std::string key = encode_parameter(consumer_secret) + "&" + encode_parameter(tokenSecret);
    // Added after the base text is built, since a signature cannot cover itself. Base64 can hold
    // "+", "/" and "=", so it needs encoding as well.
    query += "&oauth_signature=" + encode_parameter(engine::base64(sha1(base, key, true)));
    return isGet ? url + "?" + query : query;
}

std::string encode_parameter(std::string_view text) { return engine::urlEscape(text, engine::UrlEscaping::unreserved); }

std::string sha1(std::string_view str, std::string_view key, bool binary) {
    std::string digest = engine::hmacSha1(key, str);
    if (binary) return digest;
    std::string digits;
    // Two digits for each byte, with a leading zero: 10 becomes "0a", and the 20 bytes of a digest
    // become 40 digits.
    for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

std::string get_nonce() {
    // The seconds alone would repeat for requests close together, so a random fraction goes in as
    // well.
    const std::string message = fmt::format("{}nonce{}", engine::randomSource().fraction(), secondsSinceEpoch());
    return engine::base64(sha1(message, hostSetting("oAuth.nonceKey")));
}

std::string get_timestamp() { return std::to_string(secondsSinceEpoch() + 1); }

void rawGetRequest(const std::string& url, AnswerCallback callback) { sendForm({.url = url}, std::move(callback)); }

void rawPostRequest(const std::string& url, const std::string& rawdata, AnswerCallback callback) {
    sendForm({.url = url, .method = HttpMethod::post, .body = rawdata}, std::move(callback));
}

}  // namespace qb::oAuth

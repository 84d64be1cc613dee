#include "qbkitlibrary/old/twitter/TwitterV1.hpp"

#include "engine/native/Native.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/social/Secrets.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"

namespace qb::old {
namespace {

std::string twitterAddress(const std::string& path) {
    const std::string endpoint = hostSetting("twitter.apiURL");
    return endpoint.empty() ? "" : endpoint + (endpoint.ends_with('/') ? "" : "/") + path;
}

bool isOnSameSite(const Url& one, const std::optional<Url>& other) {
    return other && one.scheme == other->scheme && one.host == other->host;
}

std::string networkErrorText(const char* tokenKind, const oAuth::Answer& answer) {
    return fmt::format("Network error getting {} Token. Status: {}, Content: {}", tokenKind, answer.status,
                       answer.response.empty() ? "nil" : answer.response);
}

}  // namespace

void TwitterV1::Authorisation::fail(const std::string& message) const {
    callbacks.onError(withoutSecrets(message, {config.secret, requestToken.key, requestToken.secret}));
}

TwitterV1::Fields TwitterV1::responseToTable(std::string_view text) {
    Fields fields;
    for (auto equals = text.find('='); equals != std::string_view::npos; equals = text.find('=')) {
        const auto end = std::min(text.find('&', equals), text.size());
        fields[std::string(text.substr(0, equals))] = text.substr(equals + 1, end - equals - 1);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}

void TwitterV1::login(const QBTwitterConfig& config, const LoginCallbacks& callbacks) {
    if (config.key.empty() || config.secret.empty()) return callbacks.onError("Missing API keys");
    native().setActivityIndicator(true);
    const auto onRequestToken = [this, config, callbacks](const oAuth::Answer& answer) {
        native().setActivityIndicator(false);
        showAuthorisationPage({config, callbacks}, answer);
    };
    oAuth::getRequestToken({config.key, config.secret}, config.webURL, twitterAddress("oauth/request_token"),
                           {*this, onRequestToken});
}

void TwitterV1::showAuthorisationPage(Authorisation authorisation, const oAuth::Answer& requestToken) {
    if (requestToken.failure) return authorisation.fail(networkErrorText("Request", requestToken));
    Fields fields = responseToTable(requestToken.response);
    authorisation.requestToken = {fields["oauth_token"], fields["oauth_token_secret"]};
    if (authorisation.requestToken.key.empty()) {
        return authorisation.fail("Missing request token in oAuth request. Got: " + requestToken.response);
    }
    const std::string token = oAuth::encode_parameter(urlUnescape(authorisation.requestToken.key));
    const auto listener = [this, authorisation](const UrlRequest& request) { return mayLoad(authorisation, request); };
    native().showWebPopup(*this, twitterAddress("oauth/authenticate?oauth_token=" + token),
                          {.area = screen().bounds(), .onUrlRequest = listener});
}

bool TwitterV1::mayLoad(const Authorisation& authorisation, const UrlRequest& request) {
    if (request.errorCode == UrlRequest::cancelled) return true;
    // The pop-up covers the screen, and has no button of its own that would close it.
    if (request.errorCode) {
        authorisation.fail(fmt::format("Authorisation page failed to load. Code: {}", *request.errorCode));
        return false;
    }
    const Url address = Url::parse(request.url).value_or(Url{});
    const auto callback = Url::parse(authorisation.config.webURL);
    const auto pages = Url::parse(twitterAddress("oauth"));
    const bool isCallback = isOnSameSite(address, callback) && address.path == callback->path;
    if (!isCallback && isOnSameSite(address, pages) && address.path.starts_with(pages->path)) return true;

    const Fields query = responseToTable(address.query);
    isCallback&& query.contains("oauth_token") ? exchangeToken(authorisation, query)
                                               : authorisation.callbacks.onCancel({});
    return false;
}

void TwitterV1::exchangeToken(const Authorisation& authorisation, Fields callbackQuery) {
    if (urlUnescape(callbackQuery["oauth_token"]) != urlUnescape(authorisation.requestToken.key)) {
        return authorisation.fail("The authorised token is not the one that was requested.");
    }
    const auto onAccessToken = [authorisation](const oAuth::Answer& answer) {
        if (answer.failure) return authorisation.fail(networkErrorText("Access", answer));
        Fields fields = responseToTable(answer.response);
        if (fields["oauth_token"].empty() || fields["oauth_token_secret"].empty()) {
            return authorisation.fail("Request -> Access Token conversion response in unexpect format: " +
                                      answer.response);
        }
        authorisation.callbacks.onSuccess(fields);
    };
    oAuth::getAccessToken({authorisation.config.key, authorisation.config.secret}, authorisation.requestToken,
                          callbackQuery["oauth_verifier"], twitterAddress("oauth/access_token"),
                          {*this, onAccessToken});
}

void TwitterV1::send_request(const Request& request) {
    const auto onAnswer = [request](const oAuth::Answer& answer) {
        const Json decoded = decodeJson(answer.response);
        const auto& [token, secret] = request.accessToken;
        request.callback({.decoded = decoded,
                          .isError = answer.failure || decoded.is_null(),
                          .body = withoutSecrets(answer.response, {request.consumer.secret, token, secret})});
    };
    oAuth::makeRequest(twitterAddress("1.1/" + request.path), request.values, request.consumer, request.accessToken,
                       request.method, {*this, onAnswer});
}

}  // namespace qb::old

#include "qbkitlibrary/old/twitter/QBTwitterV1.hpp"

#include "engine/files/Files.hpp"
#include "engine/native/Native.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/social/Secrets.hpp"
#include "qbkitlibrary/social/facebook/Graph.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"

namespace qb::old {
namespace {

constexpr const char* kTwitterTokenFile = "qbtwitter-token.json";

const std::map<int, std::string> expectedErrors{
    {64, "Your Twitter account is suspended and is not permitted to access this feature."},
    {88, "Rate limit exceeded. Try again later."},
    {130, "Twitter is over capacity. Try again later."},
    {187, "You've already recently shared this message."}};

const QBTwitterConfig& twitterConfig() {
    const auto* config = findModule<QBTwitterConfig>();
    expect(config && !config->key.empty() && !config->secret.empty(), "ERRROR - Invalid QBTwitterConfig.");
    return *config;
}

oAuth::Credentials twitterConsumer() { return {twitterConfig().key, twitterConfig().secret}; }

/// Always a file of its own: a row in the shared database could not be kept from other users. A write that fails, or
/// is cut short, leaves the token that was there.
void writeTokenFile(const Json& content) {
    const auto error =
        files().replace(kTwitterTokenFile, Directory::documents, encodeJson(content), Files::Access::ownerOnly);
    if (!error || error->isRenamed) return;
    sendErrorHit(fmt::format("QBTwitter: Failed to write '{}'. Code {}, Reason: {}", kTwitterTokenFile, error->code,
                             error->reason));
}

/// The answer's list of errors; a body that did not decode is reported.
Json errorsIn(const TwitterV1::Answer& answer) {
    if (answer.decoded.is_null()) sendErrorHit("QBTwitter - send_request failed: " + answer.body);
    return memberOf(answer.decoded, "errors");
}

QBTwitterV1::Result resultOfTweet(const TwitterV1::Answer& answer, const oAuth::Credentials& token) {
    const Json errors = errorsIn(answer);
    for (const Json& error : errors) {
        const int code = integerOf(error, "code").value_or(0);
        if (expectedErrors.contains(code)) {
            native().showAlert({"Twitter", "Failed to post message: " + expectedErrors.at(code), {"Ok"}});
            return {.isError = true, .message = expectedErrors.at(code), .expected = true};
        }
        const std::string message = withoutSecrets(textOf(error, "message").value_or(""), {token.key, token.secret});
        sendErrorHit(fmt::format("Twitter-Error: {} -- {}", code, message));
    }
    return {.isError = answer.isError || !errors.empty()};
}

}  // namespace

std::optional<std::string> QBTwitterV1::getScreenName() const {
    return account_ ? std::optional(account_->screenName) : std::nullopt;
}

void QBTwitterV1::restoreSavedAccessToken(const RestoreParams& params) {
    const Json saved = QBTableToFile::read({kTwitterTokenFile});
    const oAuth::Credentials token{textOf(saved, "token").value_or(""), textOf(saved, "secret").value_or("")};
    const auto finish = [params](bool isError) {
        if (!params.backgroundRequest) native().setActivityIndicator(false);
        params.callback({.isError = isError});
    };
    const auto onVerified = [this, token, finish](const TwitterV1::Answer& answer) {
        const bool isError = !errorsIn(answer).empty() || answer.isError;
        if (!isError) {
            account_ = {token, textOf(answer.decoded, "screen_name").value_or(""), graph::idOf(answer.decoded)};
        }
        finish(isError);
    };

    if (token.key.empty() || token.secret.empty()) {
        QBTimer::performWithDelay(*this, 0ms, [finish] { finish(true); });
    } else {
        client_.send_request({.consumer = twitterConsumer(),
                              .accessToken = token,
                              .path = "account/verify_credentials.json",
                              .values = {{"skip_status", "true"}},
                              .callback = {*this, onVerified}});
    }
    // Last, so that a missing configuration cannot leave it showing.
    if (!params.backgroundRequest) native().setActivityIndicator(true);
}

void QBTwitterV1::login(const LoginParams& params) {
    if (params.skipRestore) return logInInteractively(params.callback);
    const auto onRestored = [this, callback = params.callback](const Result& result) {
        result.isError ? logInInteractively(callback) : callback(result);
    };
    restoreSavedAccessToken({.callback = {*this, onRestored}});
}

void QBTwitterV1::logInInteractively(const Callback<Result>& callback) {
    const auto onSuccess = [this, callback](TwitterV1::Fields fields) {
        account_ = {{fields["oauth_token"], fields["oauth_token_secret"]}, fields["screen_name"], fields["user_id"]};
        writeTokenFile({{"token", account_->accessToken.key}, {"secret", account_->accessToken.secret}});
        callback({});
    };
    const auto onError = [callback](const std::string& message) {
        sendErrorHit("QBTwitter - requestAccessToken onError: " + message);
        callback({.isError = true, .message = message});
    };
    const auto onCancel = [callback](std::monostate) {
        callback({.isError = true, .message = "User cancelled login."});
    };
    client_.login(twitterConfig(), {{*this, onSuccess}, {*this, onError}, {*this, onCancel}});
}

void QBTwitterV1::logout(const Callback<Result>& callback) {
    account_.reset();
    writeTokenFile(Json::object());
    callback({});
}

void QBTwitterV1::tweet(const std::string& message, const Callback<Result>& callback) {
    if (!account_) {
        const auto onLogin = [this, message, callback](const Result& result) {
            result.isError ? callback(result) : tweet(message, callback);
        };
        return login({.callback = {*this, onLogin}});
    }
    const auto onChoice = [this, message, callback](const AlertEvent& choice) {
        if (choice.index != 2) return callback({.isError = true, .message = "User refused Tweet."});
        // The player may have been logged out while the question showed.
        account_ ? publish(message, callback) : tweet(message, callback);
    };
    const std::string question =
        fmt::format("The following message will be posted to {}'s timeline:\n{}", account_->screenName, message);
    native().showAlert({"Twitter", question, {"Cancel", "Tweet!"}}, {*this, onChoice});
}

void QBTwitterV1::publish(const std::string& message, const Callback<Result>& callback) {
    analytics().sendSocialHit("Twitter", "QB-Send Tweet");
    const auto onAnswer = [callback, token = account_->accessToken](const TwitterV1::Answer& answer) {
        native().setActivityIndicator(false);
        callback(resultOfTweet(answer, token));
    };
    client_.send_request({.consumer = twitterConsumer(),
                          .accessToken = account_->accessToken,
                          .path = "statuses/update.json",
                          .method = HttpMethod::post,
                          .values = {{"status", message}},
                          .callback = {*this, onAnswer}});
    native().setActivityIndicator(true);
}

}  // namespace qb::old

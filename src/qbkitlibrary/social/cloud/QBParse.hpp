#pragma once

#include <optional>

#include "qbkitlibrary/social/cloud/DummyQBParse.hpp"
#include "qbkitlibrary/social/cloud/ParseProxies.hpp"

namespace qb {

/// Required by `QBParse`.
struct QBParseConfig {
    double userVersion = 0;
    bool enableLocalDatastore = false;
    std::string appId;
    std::string clientKey;
    bool enableAutomaticUser = false;
};

/// The cloud backend. At its first use it sets the client up and saves the device's installation.
class QBParse : public engine::Owner {
public:
    enum class ErrorCodes {
        OtherCause = -1,
        ObjectNotFound = 101,
        MissingObjectId = 104,
        ObjectTooLarge = 116,
        Timeout = 124,
        InvalidEmailAddress = 125,
        DuplicateValue = 137,
        ScriptFailed = 141,
        ValidationFailed = 142,
        RequestLimitExceeded = 155,
        UsernameMissing = 200,
        PasswordMissing = 201,
        UsernameTaken = 202,
        EmailTaken = 203,
        EmailMissing = 204,
        EmailNotFound = 205,
        SessionMissing = 206,
        MustCreateUserThroughSignup = 207,
        AccountAlreadyLinked = 208,
        InvalidSessionToken = 209,
        LinkedIdMissing = 250,
        InvalidLinkedSession = 251,
        UserIsMissing = 8800,
        UserIsNotAuthenticated = 8801,
        UserIsNotOwnerOfObject = 8802,
        MultipleActiveSessions = 8900,
    };

    struct FindAllParams {
        static constexpr int defaultStep = 100;

        std::shared_ptr<ParseQuery> query;
        int step = defaultStep;  ///< Objects a page; a step below 1 stands for the default.
        ParseCallbacks<ParseObjects> callbacks;
    };

    QBParse();

    /// The plug-in, or its substitute.
    ParseClient& client() { return *client_; }
    /// The client's own, or one whose operations fail.
    ParseFacebookUtils& FacebookUtils();
    /// Fails after half a second when the client cannot do it.
    void logInWithFacebook(const ParseLoginParams& params);
    /// Asks for pushes, on iOS and Android.
    void registerPush();

    /// Fetches page after page, and delivers all objects or the first error.
    static void findAll(FindAllParams params);

    static ParseObjectProxy createProxy(ParseObjectRef object) { return ParseObjectProxy(std::move(object)); }
    static ParseTableProxy createTableProxy(const ParseTableProxy::Table& table) { return ParseTableProxy(table); }

    /// The callback, or a function that does nothing when it is absent.
    template <class Result, class Value>
    static std::function<Result(const Value&)> callCallback(std::function<Result(const Value&)> callback) {
        if (callback) return callback;
        return [](const Value&) { return Result(); };
    }

    /// Callbacks that call those of the first set and then those of the second, whose results they give.
    template <class Value, class Result>
    static ParseCallbacks<Value, Result> combineCallbacks(const ParseCallbacks<Value, Result>& newCallbacks,
                                                          const ParseCallbacks<Value, Result>& originalCallbacks) {
        const auto both = [](const auto& first, const auto& second) {
            return [first = callCallback(first), second = callCallback(second)](const auto& value) {
                first(value);
                return second(value);
            };
        };
        return {both(newCallbacks.success, originalCallbacks.success),
                both(newCallbacks.error, originalCallbacks.error)};
    }

private:
    void saveInstallation(const std::optional<std::string>& deviceToken);

    DummyQBParse dummy_;
    ParseClient* client_;
};

}  // namespace qb

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"
#include "engine/native/Plugins.hpp"

// What the cloud backend's client plug-in offers.
namespace qb {

/// One of the two is called when an operation ends; either may be absent.
template <class Value, class Result = void>
struct ParseCallbacks {
    std::function<Result(const Value&)> success;
    std::function<Result(const engine::Json& error)> error;
};

/// An object that is stored at the service.
class ParseObject {
public:
    virtual ~ParseObject() = default;

    virtual engine::Json get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const engine::Json& value) = 0;
};

using ParseObjectRef = std::shared_ptr<ParseObject>;
using ParseObjects = std::vector<ParseObjectRef>;

class ParseQuery {
public:
    virtual ~ParseQuery() = default;

    virtual void limit(int count) = 0;
    virtual void skip(int count) = 0;
    virtual void find(ParseCallbacks<ParseObjects> callbacks) = 0;
};

/// The service's record of this device.
class ParseInstallation {
public:
    virtual ~ParseInstallation() = default;

    virtual void save() = 0;
    virtual void setDeviceToken(const std::string& token) = 0;
};

struct ParseLoginParams {
    ParseObjectRef user;  ///< Whose link to the social network is meant, where that is not the current user.
    std::vector<std::string> permissions;
    ParseCallbacks<ParseObjectRef> callbacks;
};

/// Ties users to their accounts on the social network.
class ParseFacebookUtils {
public:
    virtual ~ParseFacebookUtils() = default;

    virtual bool isLinked(const ParseObjectRef& user) = 0;
    virtual void unlink(ParseLoginParams params) = 0;
    virtual void logIn(ParseLoginParams params) = 0;
};

class ParseClient : public engine::Plugin {
public:
    static constexpr const char* name = "plugin.parse";

    virtual void init(const std::string& appId, const std::string& clientKey) = 0;
    virtual void enableLocalDatastore() = 0;
    virtual void enableAutomaticUser() = 0;
    /// Null when there is none.
    virtual ParseObjectRef currentUser() = 0;
    virtual std::shared_ptr<ParseInstallation> getCurrentInstallation() = 0;
    /// Subscribes to a push channel.
    virtual void subscribe(const std::string& channel) = 0;
    /// Runs a cloud function.
    virtual void run(const std::string& function, ParseCallbacks<engine::Json> callbacks) = 0;

    /// A client may lack these two: the first then says that it did not take the call, and the second gives null.
    virtual bool logInWithFacebook(const ParseLoginParams&) { return false; }
    virtual ParseFacebookUtils* facebookUtils() { return nullptr; }
};

}  // namespace qb

#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"

namespace qb {

/// What the social SDK answers, and what a request ends with.
// NOLINTNEXTLINE(bugprone-exception-escape): a false alarm on the json member's moves, which do not throw
struct QBFBEvent {
    enum class Type { none, session, request, dialog };
    enum class Phase { none, login, logout, loginFailed, loginCancelled };
    struct Failure {
        std::string code;  ///< Digits; empty when the network gave none.
        std::string message;
    };

    Type type = Type::none;
    Phase phase = Phase::none;
    bool isError = false;
    /// The SDK's text, until a response processor puts what it has decoded in its place. Null when there is none.
    engine::Json response;
    std::optional<Failure> error;
    /// The access token, which only the older plug-in sends with a login.
    std::string token;

    /// The response while it is a text, else the empty text.
    std::string responseText() const { return response.is_string() ? response.get<std::string>() : ""; }
    /// Whether the phase leaves the player logged out.
    bool closesSession() const { return phase != Phase::none && phase != Phase::login; }
};

/// "session", "request" or "dialog"; "nil" for none.
std::string_view nameOf(QBFBEvent::Type type);
/// "login", "logout", "loginFailed" or "loginCancelled"; "nil" for none.
std::string_view nameOf(QBFBEvent::Phase phase);

/// Reads an event that a native side has sent as named fields. What does not fit counts as absent.
QBFBEvent facebookEventFrom(const engine::Json& fields);

/// How a device without the SDK answers a login.
QBFBEvent loginWithoutSdk();

}  // namespace qb

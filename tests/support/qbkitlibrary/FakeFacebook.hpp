#pragma once

#include <fmt/ranges.h>

#include "engine/base/Callback.hpp"
#include "qbkitlibrary/social/sdk/FacebookSdk.hpp"

namespace qb {

/// A social SDK of either generation that records its calls, and in which the test plays the network.
template <class Sdk>
struct RecordingFacebook : Sdk {
    using Type = QBFBEvent::Type;
    using Phase = QBFBEvent::Phase;

    /// As "login a,b", "logout", "GET path" and "dialog feed".
    std::vector<std::string> calls;
    engine::Json lastParams;
    FacebookCalls::Listener listener;

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    void session(Phase phase, std::string token = "") {
        listener({.type = Type::session, .phase = phase, .token = std::move(token)});
    }
    void reply(std::string response) { listener({.type = Type::request, .response = std::move(response)}); }
    void fail(std::string response) {
        listener({.type = Type::request, .isError = true, .response = std::move(response)});
    }
    void closeDialog(std::string response) { listener({.type = Type::dialog, .response = std::move(response)}); }

    void recordLogin(const Permissions& permissions) {
        calls.push_back(fmt::format("login {}", fmt::join(permissions, ",")));
    }
    void logout() override { calls.emplace_back("logout"); }
    void request(const std::string& path, const std::string& httpMethod, const engine::Json& params) override {
        calls.push_back(httpMethod.empty() ? path : httpMethod + " " + path);
        lastParams = params;
    }
    void showDialog(const std::string& action, const engine::Json& params) override {
        calls.push_back("dialog " + action);
        lastParams = params;
    }
};

/// Keeps the answers that its callbacks receive.
template <class Answer>
struct Answers : engine::Owner, std::vector<Answer> {
    engine::Callback<Answer> callback() {
        return {*this, [this](const Answer& answer) { this->push_back(answer); }};
    }
};

}  // namespace qb

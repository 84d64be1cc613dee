/*
 * Stands in for the Parse service: installations discard what they are given, and requests fail
 * later through their error callback.
 */
#include "qbkitlibrary/social/cloud/DummyQBParse.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {
namespace {

struct UnsavedInstallation : ParseInstallation {
    void save() override {}
    void setDeviceToken(const std::string&) override {}
};

}  // namespace

std::shared_ptr<ParseInstallation> DummyQBParse::getCurrentInstallation() {
    return std::make_shared<UnsavedInstallation>();
}

bool DummyQBParse::logInWithFacebook(const ParseLoginParams& params) {
    failLater(params.callbacks.error);
    return true;
}

void DummyQBParse::failLater(const std::function<void(const Json&)>& error) {
    // Copies the callback, since the caller's reference may be gone when the timer fires; the
    // error is an empty JSON object.
    if (error) QBTimer::performWithDelay(*this, 500ms, [error] { error(Json::object()); });
}

}  // namespace qb

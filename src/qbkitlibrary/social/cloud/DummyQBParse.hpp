#pragma once

#include "engine/base/Owner.hpp"
#include "qbkitlibrary/social/cloud/ParseClient.hpp"

namespace qb {

/// Takes the place of a missing client: there is no user, and whatever needs the service fails after half a second.
class DummyQBParse : public ParseClient, public ParseFacebookUtils, public engine::Owner {
public:
    void init(const std::string&, const std::string&) override {}
    void enableLocalDatastore() override {}
    void enableAutomaticUser() override {}
    void subscribe(const std::string&) override {}
    ParseObjectRef currentUser() override { return nullptr; }
    std::shared_ptr<ParseInstallation> getCurrentInstallation() override;
    void run(const std::string&, ParseCallbacks<engine::Json> callbacks) override { failLater(callbacks.error); }
    bool logInWithFacebook(const ParseLoginParams& params) override;

    bool isLinked(const ParseObjectRef&) override { return false; }
    void unlink(ParseLoginParams params) override { failLater(params.callbacks.error); }
    void logIn(ParseLoginParams params) override { failLater(params.callbacks.error); }

private:
    void failLater(const std::function<void(const engine::Json&)>& error);
};

}  // namespace qb

#pragma once

#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/qbkitlibrary/FakeTagsManager.hpp"
#include "support/qbkitlibrary/ScreenTest.hpp"

namespace qb {

/// A started content stack, remote values that a test may set before they are read, and an ear on what is reported.
class EngagementTest : public ScreenTest {
protected:
    void launch() override;

    /// Pushes a content and waits until its box is open.
    template <class Kind, class... Args>
    Weak<Kind> open(Args... args) {
        const auto pushed = stack->pushContentAndStart(content<Kind>(args...));
        advance(500ms);
        return std::static_pointer_cast<Kind>(pushed);
    }
    /// Waits until a closing box has gone.
    void awaitExit() { advance(350ms); }
    /// Restarts the application as a build with that version code.
    void installVersion(int versionCode);

    /// The names of the facts reported since the last call.
    std::vector<std::string> takeFacts() { return std::exchange(facts_, {}); }
    /// The general analytics events since the last call, as "category|action|label|value".
    std::vector<std::string> takeEvents();

    Weak<QBContentStack> stack;
    Json* remoteValues = nullptr;
    QBRatingConfig ratingConfig{.texts = {"Please rate", "Rate", "Not now", "Never"}};

private:
    std::vector<std::string> facts_;
    std::vector<std::string>* trackerCalls_ = nullptr;
};

}  // namespace qb

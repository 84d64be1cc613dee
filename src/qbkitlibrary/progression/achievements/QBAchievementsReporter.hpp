#pragma once

#include <functional>
#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// What the reporter needs of a social-network client. A client that can complete achievements fills it when it loads;
/// with any other, nothing is sent.
struct SocialAchievements {
    std::function<bool()> didLogin;
    std::function<void(const std::string& achievementURL)> completeAchievement;
};

/// Passes completed achievements on to the game network and the social network, from its first use on.
class QBAchievementsReporter : public Owner {
public:
    QBAchievementsReporter() { init(); }

    void init();
    void shutdown() { listener_.remove(); }

private:
    Listener listener_;
};

}  // namespace qb

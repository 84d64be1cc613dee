#pragma once

#include <functional>
#include <map>
#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// What the reporter needs of a social-network client, from the versions that can complete achievements, by their
/// versioned names ("QBFB-v1"). The reporter uses the one to which the loader's redirections send "QBFB"; the current
/// client, which the name gives without one, can complete none, and then nothing is sent.
struct SocialAchievements {
    struct Client {
        std::function<bool()> didLogin;
        std::function<void(const std::string& achievementURL)> completeAchievement;
    };

    std::map<std::string, Client> byVersion;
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

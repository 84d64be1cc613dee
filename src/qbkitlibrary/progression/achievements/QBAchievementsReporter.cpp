#include "qbkitlibrary/progression/achievements/QBAchievementsReporter.hpp"

#include "qbkitlibrary/progression/achievements/Achievement.hpp"
#include "qbkitlibrary/progression/network/QBGameNetwork.hpp"

namespace qb {
namespace {

void reportAchievement(const Achievement& achievement, bool showBanner) {
    if (!achievement.achievementID.empty()) gameNetwork().unlockAchievement(achievement.achievementID, {}, showBanner);
    const auto& social = require<SocialAchievements>();
    if (!achievement.facebookURL.empty() && social.completeAchievement && social.didLogin && social.didLogin()) {
        social.completeAchievement(achievement.facebookURL);
    }
}

}  // namespace

void QBAchievementsReporter::init() {
    shutdown();
    listener_ = runtime().addEventListener<AchievementsEvent>(*this, [](const AchievementsEvent& event) {
        for (const Achievement* achievement : event.achievements) reportAchievement(*achievement, event.showBanner);
    });
}

}  // namespace qb

/*
 * Subscribes to `AchievementsEvent` on the runtime and sends each achievement in it to the game
 * network by id and to the social network by URL. The two deliveries are independent: an
 * achievement that lacks one of the two fields still goes out by the other. The social client is
 * looked up anew for each report, so nothing about it is kept between events.
 */
#include "qbkitlibrary/progression/achievements/QBAchievementsReporter.hpp"

#include "qbkitlibrary/core/modules/ModulePath.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/progression/achievements/Achievement.hpp"
#include "qbkitlibrary/progression/network/QBGameNetwork.hpp"

namespace qb {
namespace {

/// The client that the loader gives for the social network's plain name, if it can complete achievements.
const SocialAchievements::Client* socialClient() {
    const auto* config = findModule<QBRequireConfig>();
    if (!config || !config->redirections.contains("QBFB")) return nullptr;
    const auto& clients = require<SocialAchievements>().byVersion;
    // The match is by exact versioned name, so a redirection to a version that is not in
    // `byVersion` yields null.
    const auto found = clients.find(ModulePath::split(config->redirections.at("QBFB")).versionedName());
    return found == clients.end() ? nullptr : &found->second;
}

void reportAchievement(const Achievement& achievement, bool showBanner) {
    if (!achievement.achievementID.empty()) gameNetwork().unlockAchievement(achievement.achievementID, {}, showBanner);
    if (achievement.facebookURL.empty()) return;
    const auto* social = socialClient();
    if (social && social->completeAchievement && social->didLogin && social->didLogin()) {
        social->completeAchievement(achievement.facebookURL);
    }
}

}  // namespace

void QBAchievementsReporter::init() {
    // The constructor has already called `init`, so a further call must drop the earlier listener
    // before adding another.
    shutdown();
    listener_ = runtime().addEventListener<AchievementsEvent>(*this, [](const AchievementsEvent& event) {
        for (const Achievement* achievement : event.achievements) reportAchievement(*achievement, event.showBanner);
    });
}

}  // namespace qb

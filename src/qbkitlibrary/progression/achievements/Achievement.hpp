#pragma once

#include <set>
#include <vector>

#include "qbkitlibrary/progression/achievements/AchievementCondition.hpp"
#include "qbkitlibrary/progression/achievements/AchievementInfo.hpp"

namespace qb {

/// How far the player has come with one achievement.
struct AchievementProgress {
    bool completed = false;
    bool open = false;  ///< It has been among the current achievements.
    ConditionsProgress conditions;
    std::vector<ConditionsProgress> sequentialConditions;

    engine::Json toJson() const;
    /// Whatever is damaged counts as absent.
    static AchievementProgress fromJson(const engine::Json& record);
};

struct Achievement {
    std::string id;  ///< Its position in the list when left out, so that its progress then follows its position.
    int level = 0;
    Conditions conditions;
    std::vector<Conditions> sequentialConditions;  ///< Stages, which are worked through in order.

    AchievementInfo info;
    std::string achievementID;  ///< In the game network's configuration.
    std::string facebookURL;

    AchievementProgress savedInfo;  ///< Kept by the manager.

    /// The events that its conditions and those of its stages name.
    std::set<std::string> events() const;
    /// Takes a posted value, which flows through every stage that it completes.
    void observe(const std::string& event, const AchievementValue& value);
    /// Whether all its conditions hold, and those of all its stages.
    bool conditionsHold() const;
    /// Sets every condition that does not persist back to 0.
    void clean();
};

/// Raised on the runtime by every achievements manager.
struct AchievementsEvent {
    enum class Phase { completed, levelup };

    Phase phase = Phase::completed;
    std::vector<const Achievement*> achievements;  ///< Those that were completed together.
    bool showBanner = false;                       ///< Whether the game network should show its own notice.
};

}  // namespace qb

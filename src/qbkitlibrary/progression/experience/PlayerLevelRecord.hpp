#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"

namespace qb {

enum class ProgressionKind { kGeometricProgression, kLinearProgression, kConstantProgression, kTabledProgression };

/// How the size of each level follows from that of the one before it.
struct ExperienceProgression {
    struct Params {
        double base = 1.32;             ///< The factor, the increase or the size itself, by kind.
        std::optional<double> ceiling;  ///< Bounds geometric and linear sizes.
        std::vector<double>
            progressionTable;  ///< Sizes by level, from 1; a level that it lacks is like the one before.
    };

    ProgressionKind type = ProgressionKind::kGeometricProgression;
    Params params;

    /// The experience between the threshold of that level and the one before it.
    double sizeOf(int level, double previousSize) const;
};

struct QBPlayerLevelManagerParams {
    std::string key = "QBPlayerLevelManager";
    int initialLevel = 1;
    int minLevel = 0;
    std::optional<int> maxLevel;
    double initialExperience = 0;
    double initialExperienceToLevelUp = 1500;  ///< The threshold of the level after the initial one.
    ExperienceProgression experienceProgression;
};

/// What is stored of a player's level.
struct PlayerLevelRecord {
    /// No record holds a level beyond this, either way. The thresholds of the levels up to the current one are stored
    /// with it, which bounds the size of each save.
    static constexpr int kHighestLevel = 10'000;

    int currentLevel = 0;
    double currentExperience = 0;         ///< The total, which does not start again with a level.
    double currentExperienceDelta = 0;    ///< Gained since the level began.
    double experienceDeltaToLevelUp = 0;  ///< From the start of this level to that of the next.
    /// The total at which each level begins, for two or more consecutive levels.
    std::map<int, double> experienceForLevel;

    static PlayerLevelRecord initial(const QBPlayerLevelManagerParams& params);

    /// The highest level that the record can hold under the progression: every level up to it has a threshold for the
    /// level after it that is finite and above its own, and it lies within `kHighestLevel`. Keeps no threshold.
    int highestLevel(const ExperienceProgression& progression) const;
    /// Whether the record can hold that level.
    bool canHold(int level, const ExperienceProgression& progression) const {
        return level >= -kHighestLevel && level <= highestLevel(progression);
    }
    /// The threshold of a level up to the one after `highestLevel`, as the progression makes those that are not
    /// stored yet, without keeping them.
    double thresholdOf(int level, const ExperienceProgression& progression) const;
    /// Nothing for a record that is absent or damaged.
    static std::optional<PlayerLevelRecord> fromJson(const engine::Json& stored);
    /// The stored form, which also notes the configuration.
    engine::Json toJson(const QBPlayerLevelManagerParams& params) const;
};

}  // namespace qb

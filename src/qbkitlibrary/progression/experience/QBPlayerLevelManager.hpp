#pragma once

#include "qbkitlibrary/progression/experience/PlayerLevelRecord.hpp"

namespace qb {

class QBPlayerLevelManager;

/// Raised on the runtime, with the values as they are after the change.
struct PlayerLevelEvent {
    enum class Phase { levelIncrease, experienceIncrease };

    Phase phase = Phase::levelIncrease;
    QBPlayerLevelManager* target = nullptr;
    int currentLevel = 0;
    double currentExperience = 0;
    double currentExperienceDelta = 0;
    double experienceDeltaToLevelUp = 0;
    double experienceToLevelUp = 0;
    std::optional<double> increasedExperience;  ///< What was left of the gain after the levels that it crossed.
};

/// Keeps a player's level and total experience in the settings. The level rises when the total reaches the next
/// threshold; thresholds are worked out when first needed and then never change. A stored record whose level the
/// progression cannot hold, as an earlier progression let the player reach it, makes the manager start anew in memory,
/// but stays stored until a level is set: by `setLevel`, a level-up or `reset`.
class QBPlayerLevelManager {
public:
    explicit QBPlayerLevelManager(QBPlayerLevelManagerParams params = {});

    const PlayerLevelRecord& savedInfo() const { return record_; }

    int getLevel() const { return record_.currentLevel; }
    /// Sets the level alone, and silently; one outside the bounds is ignored. One that the progression cannot reach, as
    /// its thresholds would overflow on the way or as it lies beyond `PlayerLevelRecord::kHighestLevel`, is refused.
    /// A stored record whose level the progression could not hold is replaced from here on.
    void setLevel(int level);
    /// Goes to the start of the next level, if there is one.
    void increaseLevel();
    bool isMaxed() const { return params_.maxLevel && getLevel() >= *params_.maxLevel; }

    /// The total at which a level begins. Levels below the first that is known are as large as that one.
    double getExperienceForLevel(int level);
    /// The same as the configuration has it now, whatever is stored for that level.
    double calculateExperienceForLevel(int level);
    double getExperienceToLevelUp() { return getExperienceForLevel(getLevel() + 1); }
    double getExperienceDeltaToLevelUp() const { return record_.experienceDeltaToLevelUp; }
    double getCurrentExperience() const { return record_.currentExperience; }
    double getExperienceDelta() const { return record_.currentExperienceDelta; }

    /// Sets the total and rises through every level that it reaches. The level never falls. A total that would lead
    /// beyond the highest level that the progression reaches is refused before anything changes.
    void setCurrentExperience(double total, std::optional<double> gain = std::nullopt);
    /// A negative gain is ignored.
    void increaseExperience(double gain);
    /// Starts anew, silently, and gives the record as it was.
    PlayerLevelRecord reset();

    void dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase, std::optional<double> gain = std::nullopt);
    void dispatchLevelUpEvent() { dispatchLevelManagerEvent(PlayerLevelEvent::Phase::levelIncrease); }
    void dispatchExperienceChangedEvent(std::optional<double> gain) {
        dispatchLevelManagerEvent(PlayerLevelEvent::Phase::experienceIncrease, gain);
    }

private:
    bool allows(int level) const { return level >= params_.minLevel && level <= params_.maxLevel.value_or(level); }
    /// The threshold that follows from those of the two levels below.
    double stepUpTo(int level);
    void expectHoldable(const char* operation, int level) const;
    void save() const;

    QBPlayerLevelManagerParams params_;
    PlayerLevelRecord record_;
    bool startsFromGuess_ = false;  // The settings could not be read at the start, and the record was made up.
    // The stored record is sound but this progression cannot hold its level. Until a level is set, the record in
    // memory starts anew and is saved only where the stored one shows no more progress.
    bool keepsStoredRecord_ = false;
};

}  // namespace qb

/*
 * Tracks a player's level against a total that keeps growing, with thresholds that are stored as
 * they are worked out. `setCurrentExperience` first checks that the progression can carry the
 * total, then climbs with `increaseLevel` one level at a time, and ends with a save and an event.
 * Level-up events go out during the climb, so listeners may change the record in the middle of it.
 * Saves pass through `save`, where the two flags set by the constructor decide between overwriting
 * the stored record and replacing it only if it shows no more progress.
 */
#include "qbkitlibrary/progression/experience/QBPlayerLevelManager.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

// Pairs compare the level first and the total only between equal levels, so level 4 with 0 is
// ahead of level 3 with 5000.
std::pair<int, double> progressOf(const PlayerLevelRecord& record) {
    return {record.currentLevel, record.currentExperience};
}

}  // namespace

QBPlayerLevelManager::QBPlayerLevelManager(QBPlayerLevelManagerParams params) : params_(std::move(params)) {
    auto stored = PlayerLevelRecord::fromJson(settings().readObject(params_.key));
    if (stored && stored->canHold(stored->currentLevel, params_.experienceProgression)) {
        record_ = std::move(*stored);
    } else {
        record_ = PlayerLevelRecord::initial(params_);
        // While the settings cannot be read, this record would later replace the player's real one.
        startsFromGuess_ = settings().isProvisional();
        // A sound record that this progression cannot hold is the player's progress under another one.
        keepsStoredRecord_ = stored.has_value();
        if (!startsFromGuess_ && !keepsStoredRecord_) save();
    }
}

void QBPlayerLevelManager::setLevel(int level) {
    if (!allows(level)) return;
    expectHoldable("setLevel", level);
    record_.currentLevel = level;
    // From a level set under this progression on, the record in memory is the player's.
    keepsStoredRecord_ = false;
    save();
}

void QBPlayerLevelManager::increaseLevel() {
    const int level = getLevel() + 1;
    if (!allows(level)) return;
    // Checked before any field changes, so a refused level leaves the record as it was.
    expectHoldable("increaseLevel", level);
    // Both thresholds are fetched while the record still describes the old level, as fetching may
    // save it. With the default configuration, rising to level 2 gives 3480 - 1500 = 1980.
    record_.experienceDeltaToLevelUp = getExperienceForLevel(level + 1) - getExperienceForLevel(level);
    record_.currentExperience = getExperienceForLevel(level);
    record_.currentExperienceDelta = 0;
    setLevel(level);
    // Comes last so that listeners find the new level complete and saved.
    dispatchLevelUpEvent();
}

double QBPlayerLevelManager::getExperienceForLevel(int level) {
    auto& thresholds = record_.experienceForLevel;
    if (thresholds.contains(level)) return thresholds.at(level);
    // Ascending order matters: `stepUpTo` asks for the two levels below, and they are already
    // stored when it does, which ends the mutual recursion.
    for (int next = thresholds.rbegin()->first + 1; next <= level; ++next) thresholds.emplace(next, stepUpTo(next));
    for (int next = thresholds.begin()->first - 1; next >= level; --next) {
        // Repeats the distance between the two levels above: with 0 at level 1 and 1500 at level
        // 2, level 0 begins at -1500.
        thresholds.emplace(next, 2 * thresholds.at(next + 1) - thresholds.at(next + 2));
    }
    save();
    return thresholds.at(level);
}

double QBPlayerLevelManager::calculateExperienceForLevel(int level) {
    // Above the first two levels, the result still builds on the thresholds stored for the two
    // levels below. Up to there it is a straight line through the two configured thresholds.
    if (level > params_.initialLevel + 1) return stepUpTo(level);
    const double firstSize = params_.initialExperienceToLevelUp - params_.initialExperience;
    return params_.initialExperience + (level - params_.initialLevel) * firstSize;
}

void QBPlayerLevelManager::setCurrentExperience(double total, std::optional<double> gain) {
    // Refused before any level is risen, as the next start would not keep the player beyond the highest level.
    const ExperienceProgression& progression = params_.experienceProgression;
    // If the configured maximum ends the climb at or below the highest holdable level, no total is
    // refused, and the excess simply accumulates at the top.
    if (const int highest = record_.highestLevel(progression); allows(highest + 1)) {
        expect(total < record_.thresholdOf(highest + 1, progression),
               "ERROR : QBPlayerLevelManager : setCurrentExperience - a total of {} leads beyond level {}, the highest "
               "that the progression reaches",
               total, highest);
    }
    // With the default configuration, a total of 4000 at level 1 passes 1500, leaving a gain of
    // 2500, and then 3480, leaving 520. It stops at level 3, where the next threshold is 6093.6.
    while (allows(getLevel() + 1) && total >= getExperienceToLevelUp()) {
        const double threshold = getExperienceToLevelUp();
        gain = total - threshold;
        increaseLevel();
        total += getCurrentExperience() - threshold;  // Whatever the listeners have added meanwhile.
    }
    // Must come before the total is overwritten, since it adds the difference from the old one.
    // After a level-up that old total is the threshold, so the delta is what lies beyond it.
    record_.currentExperienceDelta += total - record_.currentExperience;
    record_.currentExperience = total;
    save();
    dispatchExperienceChangedEvent(gain);
}

void QBPlayerLevelManager::increaseExperience(double gain) {
    // A NaN fails this comparison too and is ignored like a loss.
    if (gain >= 0) setCurrentExperience(getCurrentExperience() + gain, gain);
}

PlayerLevelRecord QBPlayerLevelManager::reset() {
    PlayerLevelRecord previous = std::exchange(record_, PlayerLevelRecord::initial(params_));
    // Cleared before the save, which would otherwise leave a stored record with more progress in
    // place.
    keepsStoredRecord_ = false;
    save();
    return previous;
}

void QBPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase, std::optional<double> gain) {
    // Reading the experience to level up may work out and store the next threshold, so dispatching
    // an event can itself save.
    runtime().dispatchEvent(PlayerLevelEvent{phase, this, getLevel(), getCurrentExperience(), getExperienceDelta(),
                                             getExperienceDeltaToLevelUp(), getExperienceToLevelUp(), gain});
}

double QBPlayerLevelManager::stepUpTo(int level) {
    const double start = getExperienceForLevel(level - 1);
    const double size = params_.experienceProgression.sizeOf(level, start - getExperienceForLevel(level - 2));
    // Thresholds must rise strictly, so a size that is zero, negative, NaN or lost in rounding is
    // refused before it can be stored.
    expect(start + size > start, "ERROR : QBPlayerLevelManager : the progression gives level {} no size", level);
    return start + size;
}

void QBPlayerLevelManager::expectHoldable(const char* operation, int level) const {
    const ExperienceProgression& progression = params_.experienceProgression;
    expect(record_.canHold(level, progression),
           "ERROR : QBPlayerLevelManager : {} - level {} lies beyond the levels that the progression reaches, {} to {}",
           operation, level, -PlayerLevelRecord::kHighestLevel, record_.highestLevel(progression));
}

void QBPlayerLevelManager::save() const {
    const engine::Json record = record_.toJson(params_);
    if (!startsFromGuess_ && !keepsStoredRecord_) return settings().write(params_.key, record);
    // The stored record, once it can be read, may show more progress than this run, which began without it.
    settings().update(params_.key, [record, reached = progressOf(record_)](engine::Json& stored) {
        const auto kept = PlayerLevelRecord::fromJson(stored);
        // An absent or damaged record is replaced, and so is an equal one. A stored level 5 stays
        // when this run has reached only level 3.
        if (!kept || progressOf(*kept) <= reached) stored = record;
    });
}

}  // namespace qb

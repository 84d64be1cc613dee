#include "qbkitlibrary/progression/experience/QBPlayerLevelManager.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

/// False for a level so high that the progression overflows on the way, which no player can have reached.
bool isWithinReach(const PlayerLevelRecord& record, const QBPlayerLevelManagerParams& params) {
    const auto highest = record.experienceForLevel.rbegin();
    double size = highest->second - std::next(highest)->second;
    double threshold = highest->second;
    for (int level = highest->first + 1; level <= record.currentLevel + 1 && std::isfinite(threshold); ++level) {
        size = params.experienceProgression.sizeOf(level, size);
        threshold += size;
    }
    return std::isfinite(threshold);
}

std::pair<int, double> progressOf(const PlayerLevelRecord& record) {
    return {record.currentLevel, record.currentExperience};
}

}  // namespace

QBPlayerLevelManager::QBPlayerLevelManager(QBPlayerLevelManagerParams params) : params_(std::move(params)) {
    auto stored = PlayerLevelRecord::fromJson(settings().readObject(params_.key));
    if (stored && isWithinReach(*stored, params_)) {
        record_ = std::move(*stored);
    } else {
        record_ = PlayerLevelRecord::initial(params_);
        // While the settings cannot be read, this record would later replace the player's real one.
        startsFromGuess_ = settings().isProvisional();
        if (!startsFromGuess_) save();
    }
}

void QBPlayerLevelManager::setLevel(int level) {
    if (!allows(level)) return;
    record_.currentLevel = level;
    save();
}

void QBPlayerLevelManager::increaseLevel() {
    const int level = getLevel() + 1;
    if (!allows(level)) return;
    record_.experienceDeltaToLevelUp = getExperienceForLevel(level + 1) - getExperienceForLevel(level);
    record_.currentExperience = getExperienceForLevel(level);
    record_.currentExperienceDelta = 0;
    setLevel(level);
    dispatchLevelUpEvent();
}

double QBPlayerLevelManager::getExperienceForLevel(int level) {
    auto& thresholds = record_.experienceForLevel;
    if (thresholds.contains(level)) return thresholds.at(level);
    for (int next = thresholds.rbegin()->first + 1; next <= level; ++next) thresholds.emplace(next, stepUpTo(next));
    for (int next = thresholds.begin()->first - 1; next >= level; --next) {
        thresholds.emplace(next, 2 * thresholds.at(next + 1) - thresholds.at(next + 2));
    }
    save();
    return thresholds.at(level);
}

double QBPlayerLevelManager::calculateExperienceForLevel(int level) {
    if (level > params_.initialLevel + 1) return stepUpTo(level);
    const double firstSize = params_.initialExperienceToLevelUp - params_.initialExperience;
    return params_.initialExperience + (level - params_.initialLevel) * firstSize;
}

void QBPlayerLevelManager::setCurrentExperience(double total, std::optional<double> gain) {
    while (allows(getLevel() + 1) && total >= getExperienceToLevelUp()) {
        const double threshold = getExperienceToLevelUp();
        gain = total - threshold;
        increaseLevel();
        total += getCurrentExperience() - threshold;  // Whatever the listeners have added meanwhile.
    }
    record_.currentExperienceDelta += total - record_.currentExperience;
    record_.currentExperience = total;
    save();
    dispatchExperienceChangedEvent(gain);
}

void QBPlayerLevelManager::increaseExperience(double gain) {
    if (gain >= 0) setCurrentExperience(getCurrentExperience() + gain, gain);
}

PlayerLevelRecord QBPlayerLevelManager::reset() {
    PlayerLevelRecord previous = std::exchange(record_, PlayerLevelRecord::initial(params_));
    save();
    return previous;
}

void QBPlayerLevelManager::dispatchLevelManagerEvent(PlayerLevelEvent::Phase phase, std::optional<double> gain) {
    runtime().dispatchEvent(PlayerLevelEvent{phase, this, getLevel(), getCurrentExperience(), getExperienceDelta(),
                                             getExperienceDeltaToLevelUp(), getExperienceToLevelUp(), gain});
}

double QBPlayerLevelManager::stepUpTo(int level) {
    const double start = getExperienceForLevel(level - 1);
    const double size = params_.experienceProgression.sizeOf(level, start - getExperienceForLevel(level - 2));
    expect(start + size > start, "ERROR : QBPlayerLevelManager : the progression gives level {} no size", level);
    return start + size;
}

void QBPlayerLevelManager::save() const {
    const engine::Json record = record_.toJson(params_);
    if (!startsFromGuess_) return settings().write(params_.key, record);
    // The stored record, once it can be read, may show more progress than this run, which began without it.
    settings().update(params_.key, [record, reached = progressOf(record_)](engine::Json& stored) {
        const auto kept = PlayerLevelRecord::fromJson(stored);
        if (!kept || progressOf(*kept) <= reached) stored = record;
    });
}

}  // namespace qb

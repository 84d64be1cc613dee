/*
 * Works out how complete achievements are, as unweighted means within means: over the conditions
 * of a set, over the stages, and over the plain part and the staged part. Progress that is absent
 * counts as a blank record. The full and the persisting percentage share one helper and differ in
 * the conditions they hand to it.
 */
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"

namespace qb {
namespace {

// An empty set or list comes to 0 instead of dividing by 0.
double meanPercent(double sum, std::size_t count) { return count == 0 ? 0 : sum / static_cast<double>(count); }

Conditions persistingOf(Conditions conditions) {
    std::erase_if(conditions, [](const auto& entry) { return !entry.second.persists; });
    return conditions;
}

/// The mean of the plain part and the stages, of which the achievement may lack either.
double percentOfParts(const Achievement& achievement, const Conditions& plain, const std::vector<Conditions>& stages) {
    // Each test adds 0 or 1. Plain conditions at 100 and stages at 50 give 150 / 2 = 75; without
    // stages the same plain part gives 100 / 1.
    const std::size_t parts = !achievement.conditions.empty() + !achievement.sequentialConditions.empty();
    if (parts == 0) return 100;
    const AchievementProgress& progress = achievement.savedInfo;
    return meanPercent(
        QBAchievementsManager::getConditionsCompletePercent(plain, progress.conditions) +
            QBAchievementsManager::getSequentialConditionsCompletePercent(stages, progress.sequentialConditions),
        parts);
}

}  // namespace

double QBAchievementsManager::getConditionCompletePercent(const AchievementCondition& condition,
                                                          const ConditionProgress& progress) {
    return condition.percent(progress);
}

double QBAchievementsManager::getConditionsCompletePercent(const Conditions& conditions,
                                                           const ConditionsProgress& progress) {
    double sum = 0;
    for (const auto& [event, condition] : conditions) {
        sum += condition.percent(progress.contains(event) ? progress.at(event) : ConditionProgress{});
    }
    return meanPercent(sum, conditions.size());
}

double QBAchievementsManager::getSequentialConditionsCompletePercent(const std::vector<Conditions>& stages,
                                                                     const std::vector<ConditionsProgress>& progress) {
    double sum = 0;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        sum += getConditionsCompletePercent(stages[i], i < progress.size() ? progress[i] : ConditionsProgress{});
    }
    return meanPercent(sum, stages.size());
}

double QBAchievementsManager::getAchievementCompletePercent(const Achievement& achievement) {
    return percentOfParts(achievement, achievement.conditions, achievement.sequentialConditions);
}

double QBAchievementsManager::getPersistAchievementCompletePercent(const Achievement& achievement) {
    std::vector<Conditions> stages;
    // A stage that loses all its conditions stays in the list as an empty one, so that each index
    // still matches the recorded progress of that stage.
    std::ranges::transform(achievement.sequentialConditions, std::back_inserter(stages), persistingOf);
    return percentOfParts(achievement, persistingOf(achievement.conditions), stages);
}

}  // namespace qb

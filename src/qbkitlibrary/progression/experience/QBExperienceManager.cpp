/*
 * Raises a level as experience comes in and keeps both in a model made by the configured factory.
 * Changes of experience pass through `setExperience` to `update`, which spends the experience
 * level by level by way of `increaseLevel` and `setLevel`. `setLevel` saves before it notifies, so
 * listeners run when the model already holds the new level.
 */
#include "qbkitlibrary/progression/experience/QBExperienceManager.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {

QBExperienceManager::QBExperienceManager(QBExperienceManagerParams params) : params_(std::move(params)) {
    expect(params_.persistentModel, "ERROR : ExperienceManager : Missing persistentModel");
    expect(!id().empty(), "ERROR : ExperienceManager : Missing ExperienceManager id");
    model_ = params_.persistentModel(id(), params_.initialLevel);
}

void QBExperienceManager::setLevel(int level) {
    const int before = getLevel();
    model_->setLevel(level);
    // Experience counts within a level, so it starts again here; `update` puts the surplus back
    // afterwards.
    model_->setExperience(0);
    model_->save();
    // A jump from 3 to 5 notifies twice, while a move down or to the same level notifies nobody.
    for (int passed = before; passed < level; ++passed) {
        notifications().notify(levelChanged(), {getLevel()});
        if (const auto& action = params_.analyticsEventAction) {
            analytics().sendEventHit("QB-Experience", *action, std::to_string(getLevel()), getLevel());
        }
    }
}

double QBExperienceManager::getAccumulatedExperience() const {
    double total = getExperience();
    for (int level = 1; level < getLevel(); ++level) total += getExperienceForLevel(level);
    return total;
}

void QBExperienceManager::setExperience(double experience) {
    model_->setExperience(experience);
    update(true);
}

void QBExperienceManager::update(bool notify) {
    if (getExperience() < 0) return setExperience(0);
    while (!isMaxed()) {
        const double needed = getExperienceForLevel(getLevel());
        // Without this check, a level that costs nothing would leave the surplus undiminished and
        // the loop would climb on towards the maximum.
        expect(needed > 0, "ERROR : ExperienceManager : update - level {} needs no experience", getLevel());
        // Taken before `increaseLevel`, which clears the experience. If levels 1 and 2 need 100
        // and 200, a total of 350 at level 1 leaves 250 at level 2 and then 50 at level 3.
        const double surplus = getExperience() - needed;
        if (surplus < 0) break;
        increaseLevel();
        model_->setExperience(surplus);
        notify = true;
    }
    model_->save();
    if (notify && !isMaxed()) {
        notifications().notify(experienceChanged(), {getExperience(), getLevel(), getExperienceForLevel(getLevel())});
    }
}

}  // namespace qb

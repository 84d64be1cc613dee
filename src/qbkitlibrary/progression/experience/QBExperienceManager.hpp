#pragma once

#include <limits>
#include <optional>

#include "qbkitlibrary/core/Signal.hpp"
#include "qbkitlibrary/progression/experience/ExperienceModel.hpp"

namespace qb {

struct QBExperienceManagerParams {
    std::string id;  ///< Names the stored record and heads the signals' paths; required.
    ExperienceModelFactory persistentModel;
    int initialLevel = 1;
    int maxLevel = std::numeric_limits<int>::max();
    /// The experience that it takes to leave a level, which must be positive.
    std::function<double(int level)> experienceFunction;
    /// Has every level that is reached reported under this action.
    std::optional<std::string> analyticsEventAction;
};

struct ExperienceLevelChange {
    int level = 0;
};

struct ExperienceChange {
    double experience = 0;
    int level = 0;
    double experienceForNextLevel = 0;
};

/// Keeps a level and the experience gathered within it. Enough experience raises the level and the rest carries over;
/// at the top level it just accumulates. Every change is saved at once.
class QBExperienceManager {
public:
    explicit QBExperienceManager(QBExperienceManagerParams params);

    const std::string& id() const { return params_.id; }
    /// Sent once for each level gained.
    Signal<ExperienceLevelChange> levelChanged() const { return {id(), "QBExperienceLevelChanged"}; }
    /// Sent when a change has settled below the top level.
    Signal<ExperienceChange> experienceChanged() const { return {id(), "QBExperienceExperienceChanged"}; }

    int getLevel() const { return model_->getLevel(); }
    /// Goes to the start of that level.
    void setLevel(int level);
    void increaseLevel() { setLevel(getLevel() + 1); }
    int getMaxLevel() const { return params_.maxLevel; }
    bool isMaxed() const { return getLevel() >= getMaxLevel(); }
    void reset() { setLevel(params_.initialLevel); }

    double getExperience() const { return model_->getExperience(); }
    double getExperienceForLevel(int level) const { return params_.experienceFunction(level); }
    /// All the experience from level 1 on.
    double getAccumulatedExperience() const;
    void setExperience(double experience);
    /// A loss ends at 0: the level never falls by it.
    void increaseExperience(double amount) { setExperience(getExperience() + amount); }
    /// Rises as far as the experience reaches, and saves.
    void update(bool notify);

private:
    QBExperienceManagerParams params_;
    std::unique_ptr<ExperienceModel> model_;
};

}  // namespace qb

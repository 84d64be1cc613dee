#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qb {

/// Holds a level and the experience within it; `save` makes them last.
class ExperienceModel {
public:
    virtual ~ExperienceModel() = default;

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    double getExperience() const { return experience_; }
    void setExperience(double experience) { experience_ = experience; }
    virtual void save() = 0;

private:
    int level_ = 0;
    double experience_ = 0;
};

/// Makes the model of the progression with that id. One that is not stored yet starts at `initialLevel`.
using ExperienceModelFactory = std::function<std::unique_ptr<ExperienceModel>(const std::string& id, int initialLevel)>;

/// The factory of models that live in the settings, under their id, from their first save on.
std::unique_ptr<ExperienceModel> QBExperienceManagerFilePersistent(const std::string& id, int initialLevel);

}  // namespace qb

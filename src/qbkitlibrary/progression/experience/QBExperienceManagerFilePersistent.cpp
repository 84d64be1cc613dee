#include <nlohmann/json.hpp>

#include "qbkitlibrary/progression/experience/ExperienceModel.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

/// Whether a stored record shows more progress than another: a higher level, or more experience within the same one.
bool isFurther(const engine::Json& stored, const engine::Json& other) {
    const auto level = integerOf(stored, "level");
    const auto experience = numberOf(stored, "experience");
    if (!level || !experience) return false;
    return std::pair(*level, *experience) > std::pair(other["level"].get<int>(), other["experience"].get<double>());
}

class ExperienceInSettings : public ExperienceModel {
public:
    ExperienceInSettings(std::string id, int initialLevel)
        : id_(std::move(id)), startsFromGuess_(settings().isProvisional()) {
        const engine::Json record = settings().readObject(id_);
        setLevel(integerOf(record, "level").value_or(initialLevel));
        setExperience(numberOf(record, "experience").value_or(0));
    }

    void save() override {
        const engine::Json record{{"level", getLevel()}, {"experience", getExperience()}};
        if (!startsFromGuess_) return settings().write(id_, record);
        // This run began where the settings could not be read, so the stored progress may be further than its own.
        settings().update(id_, [record](engine::Json& stored) {
            if (!isFurther(stored, record)) stored = record;
        });
    }

private:
    std::string id_;
    bool startsFromGuess_;
};

}  // namespace

std::unique_ptr<ExperienceModel> QBExperienceManagerFilePersistent(const std::string& id, int initialLevel) {
    return std::make_unique<ExperienceInSettings>(id, initialLevel);
}

}  // namespace qb

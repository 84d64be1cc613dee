#include <nlohmann/json.hpp>

#include "qbkitlibrary/progression/experience/ExperienceModel.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

class ExperienceInSettings : public ExperienceModel {
public:
    ExperienceInSettings(std::string id, int initialLevel) : id_(std::move(id)) {
        const engine::Json record = settings().readObject(id_);
        setLevel(integerOf(record, "level").value_or(initialLevel));
        setExperience(numberOf(record, "experience").value_or(0));
    }

    void save() override { settings().write(id_, {{"level", getLevel()}, {"experience", getExperience()}}); }

private:
    std::string id_;
};

}  // namespace

std::unique_ptr<ExperienceModel> QBExperienceManagerFilePersistent(const std::string& id, int initialLevel) {
    return std::make_unique<ExperienceInSettings>(id, initialLevel);
}

}  // namespace qb

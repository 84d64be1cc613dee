#include "qbkitlibrary/progression/experience/PlayerLevelRecord.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

using engine::Json;

// A stored level beyond this is damage: the threshold of every level up to it would have to be worked out.
constexpr int kHighestCredibleLevel = 100'000;

constexpr std::array kProgressionNames{"kGeometricProgression", "kLinearProgression", "kConstantProgression",
                                       "kTabledProgression"};

/// The thresholds from the lowest one up to the first that is missing or does not rise.
std::map<int, double> soundThresholds(const Json& stored) {
    int level = kHighestCredibleLevel;
    for (const auto& [name, value] : stored.items()) {
        int named = level;
        std::from_chars(name.data(), name.data() + name.size(), named);
        if (named >= -kHighestCredibleLevel) level = std::min(level, named);
    }
    std::map<int, double> thresholds;
    for (; const auto threshold = numberOf(stored, std::to_string(level)); ++level) {
        if (!thresholds.empty() && *threshold <= thresholds.at(level - 1)) break;
        thresholds[level] = *threshold;
    }
    return thresholds;
}

Json progressionJson(const ExperienceProgression& progression) {
    Json params{{"base", progression.params.base}};
    if (progression.params.ceiling) params["ceiling"] = *progression.params.ceiling;
    if (!progression.params.progressionTable.empty()) params["progressionTable"] = progression.params.progressionTable;
    return {{"type", kProgressionNames[static_cast<std::size_t>(progression.type)]}, {"params", params}};
}

}  // namespace

double ExperienceProgression::sizeOf(int level, double previousSize) const {
    if (type == ProgressionKind::kConstantProgression) return params.base;
    if (type == ProgressionKind::kTabledProgression) {
        const auto& table = params.progressionTable;
        return level >= 1 && level <= std::ssize(table) ? table[static_cast<std::size_t>(level - 1)] : previousSize;
    }
    const bool isLinear = type == ProgressionKind::kLinearProgression;
    const double size = isLinear ? previousSize + params.base : previousSize * params.base;
    return std::min(size, params.ceiling.value_or(size));
}

PlayerLevelRecord PlayerLevelRecord::initial(const QBPlayerLevelManagerParams& params) {
    return {.currentLevel = params.initialLevel,
            .currentExperience = params.initialExperience,
            .experienceDeltaToLevelUp = params.initialExperienceToLevelUp - params.initialExperience,
            .experienceForLevel = {{params.initialLevel, params.initialExperience},
                                   {params.initialLevel + 1, params.initialExperienceToLevelUp}}};
}

std::optional<PlayerLevelRecord> PlayerLevelRecord::fromJson(const Json& stored) {
    const auto level = integerOf(stored, "currentLevel");
    const auto experience = numberOf(stored, "currentExperience");
    const auto delta = numberOf(stored, "currentExperienceDelta");
    const auto toLevelUp = numberOf(stored, "experienceDeltaToLevelUp");
    auto thresholds = soundThresholds(memberOf(stored, "experienceForLevel"));
    if (!level || !experience || !delta || !toLevelUp) return std::nullopt;
    if (std::abs(*level) > kHighestCredibleLevel || thresholds.size() < 2) return std::nullopt;
    return PlayerLevelRecord{*level, *experience, *delta, *toLevelUp, std::move(thresholds)};
}

Json PlayerLevelRecord::toJson(const QBPlayerLevelManagerParams& params) const {
    Json stored{{"currentLevel", currentLevel},
                {"currentExperience", currentExperience},
                {"currentExperienceDelta", currentExperienceDelta},
                {"experienceDeltaToLevelUp", experienceDeltaToLevelUp},
                {"initialLevel", params.initialLevel},
                {"minLevel", params.minLevel},
                {"initialExperience", params.initialExperience},
                {"initialExperienceToLevelUp", params.initialExperienceToLevelUp},
                {"experienceProgression", progressionJson(params.experienceProgression)}};
    if (params.maxLevel) stored["maxLevel"] = *params.maxLevel;
    for (const auto& [level, threshold] : experienceForLevel)
        stored["experienceForLevel"][std::to_string(level)] = threshold;
    return stored;
}

}  // namespace qb

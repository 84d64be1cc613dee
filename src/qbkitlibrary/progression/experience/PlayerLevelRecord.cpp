/*
 * Turns a player's level record into JSON and back, and works out the level thresholds that the
 * stored ones do not cover. Reading keeps only a gapless, rising run of thresholds. Everything
 * above the run is projected by `nextThresholds`, which feeds the size of the last level into
 * `sizeOf` and adds the result to the last threshold, level by level. `highestLevel` and
 * `thresholdOf` both rest on that projection and leave the record unchanged. They need at least
 * two thresholds in it, which `initial` provides and `fromJson` demands.
 */
#include "qbkitlibrary/progression/experience/PlayerLevelRecord.hpp"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

using engine::Json;

// A stored level beyond this is damage.
constexpr int kHighestCredibleLevel = PlayerLevelRecord::kHighestLevel;

// Indexed by the numeric value of `ProgressionKind`, so the order must stay that of the
// enumerators.
constexpr std::array kProgressionNames{"kGeometricProgression", "kLinearProgression", "kConstantProgression",
                                       "kTabledProgression"};

/// The thresholds from the lowest one up to the first that is missing or does not rise.
std::map<int, double> soundThresholds(const Json& stored) {
    // The search for the lowest level starts at the top of the range. A name that is no number
    // leaves `named` equal to `level` and so changes nothing, and numbers below the range are
    // passed over.
    int level = kHighestCredibleLevel;
    for (const auto& [name, value] : stored.items()) {
        int named = level;
        std::from_chars(name.data(), name.data() + name.size(), named);
        if (named >= -kHighestCredibleLevel) level = std::min(level, named);
    }
    std::map<int, double> thresholds;
    // Walks up by number because the names in JSON do not sort numerically: "10" comes before "2".
    // Stored levels 1, 2 and 4 give only 1 and 2, since the walk ends at the missing 3.
    for (; const auto threshold = numberOf(stored, std::to_string(level)); ++level) {
        if (!thresholds.empty() && *threshold <= thresholds.at(level - 1)) break;
        thresholds[level] = *threshold;
    }
    return thresholds;
}

/// The thresholds above the highest stored one, as the progression makes them, up to `level` or to the first that is
/// no threshold: one that is not finite or not above the one before it.
std::vector<double> nextThresholds(const std::map<int, double>& stored, const ExperienceProgression& progression,
                                   int level) {
    const auto highest = stored.rbegin();
    double threshold = highest->second;
    // The size of the last stored level seeds the projection, which is why two entries are needed.
    // With 0 and 1500 stored for levels 1 and 2 and a geometric base of 1.32, level 3 gets the
    // size 1980 and the threshold 3480.
    double size = threshold - std::next(highest)->second;
    std::vector<double> thresholds;
    for (int next = highest->first + 1; next <= level; ++next) {
        size = progression.sizeOf(next, size);
        // The comparison also fails for a NaN, for a size of zero or less, and for one so small
        // beside the threshold that the sum rounds back to it.
        if (!std::isfinite(threshold + size) || !(threshold + size > threshold)) break;
        threshold += size;
        thresholds.push_back(threshold);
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

// Only geometric and linear sizes meet the ceiling. A linear base of 100 after a size of 1500
// gives 1600, or 1550 under a ceiling of 1550. A table of two sizes serves levels 1 and 2, and
// level 3 repeats the size passed in.
double ExperienceProgression::sizeOf(int level, double previousSize) const {
    if (type == ProgressionKind::kConstantProgression) return params.base;
    if (type == ProgressionKind::kTabledProgression) {
        const auto& table = params.progressionTable;
        return level >= 1 && level <= std::ssize(table) ? table[static_cast<std::size_t>(level - 1)] : previousSize;
    }
    const bool isLinear = type == ProgressionKind::kLinearProgression;
    const double size = isLinear ? previousSize + params.base : previousSize * params.base;
    // Without a ceiling, the size is compared with itself and stays as it is.
    return std::min(size, params.ceiling.value_or(size));
}

// The delta to level up is the distance between the first two thresholds, not the upper threshold
// itself: a start at 200 with the next level at 1500 gives 1300.
PlayerLevelRecord PlayerLevelRecord::initial(const QBPlayerLevelManagerParams& params) {
    return {.currentLevel = params.initialLevel,
            .currentExperience = params.initialExperience,
            .experienceDeltaToLevelUp = params.initialExperienceToLevelUp - params.initialExperience,
            .experienceForLevel = {{params.initialLevel, params.initialExperience},
                                   {params.initialLevel + 1, params.initialExperienceToLevelUp}}};
}

int PlayerLevelRecord::highestLevel(const ExperienceProgression& progression) const {
    const int highestStored = experienceForLevel.rbegin()->first;
    // Asks for one level beyond the limit, because a level counts only if the one after it has a
    // threshold. With levels 1 and 2 stored and nothing to follow, the result is 1; with all of 3
    // to 10001 projected, it is 2 + 9999 - 1 = 10000.
    const auto next = nextThresholds(experienceForLevel, progression, kHighestLevel + 1);
    return std::min(kHighestLevel, highestStored + static_cast<int>(next.size()) - 1);
}

double PlayerLevelRecord::thresholdOf(int level, const ExperienceProgression& progression) const {
    if (const auto stored = experienceForLevel.find(level); stored != experienceForLevel.end()) return stored->second;
    // Example for the branch below: with 0 at level 1 and 1500 at level 2, level -1 lies two sizes
    // down, at -3000.
    const auto [lowest, lowestThreshold] = *experienceForLevel.begin();
    if (level < lowest) {
        // Levels below the lowest known one are as large as that one.
        return lowestThreshold - (lowest - level) * (experienceForLevel.at(lowest + 1) - lowestThreshold);
    }
    const auto next = nextThresholds(experienceForLevel, progression, level);
    // The stored levels are consecutive, so a level that gets here is above them all. The first
    // projected threshold belongs to the level after the highest stored one: with 2 as the
    // highest, level 4 has index 1.
    const auto index = static_cast<std::size_t>(level - experienceForLevel.rbegin()->first - 1);
    // The projection may have stopped early. The message then names the first level without a
    // threshold, which can be lower than the one asked for.
    expect(index < next.size(), "ERROR : QBPlayerLevelManager : the progression gives level {} no size",
           experienceForLevel.rbegin()->first + 1 + static_cast<int>(next.size()));
    return next[index];
}

std::optional<PlayerLevelRecord> PlayerLevelRecord::fromJson(const Json& stored) {
    const auto level = integerOf(stored, "currentLevel");
    const auto experience = numberOf(stored, "currentExperience");
    const auto delta = numberOf(stored, "currentExperienceDelta");
    const auto toLevelUp = numberOf(stored, "experienceDeltaToLevelUp");
    auto thresholds = soundThresholds(memberOf(stored, "experienceForLevel"));
    // One missing number discards the whole record, as no field is filled in from the others.
    // Whether the progression can hold the level is left to `canHold`.
    if (!level || !experience || !delta || !toLevelUp) return std::nullopt;
    if (std::abs(*level) > kHighestCredibleLevel || thresholds.size() < 2) return std::nullopt;
    return PlayerLevelRecord{*level, *experience, *delta, *toLevelUp, std::move(thresholds)};
}

// The configuration fields are written but not read back by `fromJson`, so changing them in
// storage does not alter a player's progression.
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

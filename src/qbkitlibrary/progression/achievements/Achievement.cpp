/*
 * Feeds events to an achievement's conditions and tells whether they all hold. The conditions stay
 * fixed while their progress gathers in `savedInfo`, matched by event name and, for sequential
 * conditions, by the position of the stage. Plain conditions see every event, whereas a stage sees
 * one only while all the stages before it hold.
 */
#include "qbkitlibrary/progression/achievements/Achievement.hpp"

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

// Progress that is missing counts as not completed, and an empty set of conditions holds.
bool allHold(const Conditions& conditions, const ConditionsProgress& progress) {
    return std::ranges::all_of(conditions, [&](const auto& entry) {
        return progress.contains(entry.first) && progress.at(entry.first).completed;
    });
}

/// Hands the value to the event's condition, if there is one; says whether all the conditions hold.
bool observeIn(const Conditions& conditions, ConditionsProgress& progress, const std::string& event,
               const AchievementValue& value) {
    if (conditions.contains(event)) conditions.at(event).observe(value, progress[event]);
    return allHold(conditions, progress);
}

void cleanConditions(const Conditions& conditions, ConditionsProgress& progress) {
    for (const auto& [event, condition] : conditions) condition.clean(progress[event]);
}

// Growing the vector may move its elements, so the reference is good only until a later stage is
// asked for.
ConditionsProgress& stageProgress(AchievementProgress& progress, std::size_t stage) {
    if (stage >= progress.sequentialConditions.size()) progress.sequentialConditions.resize(stage + 1);
    return progress.sequentialConditions[stage];
}

}  // namespace

// Whatever is false or empty is left out, so untouched progress gives an empty object. Stages are
// written even when empty, since their position identifies them.
engine::Json AchievementProgress::toJson() const {
    engine::Json record = engine::Json::object();
    if (completed) record["completed"] = true;
    if (open) record["open"] = true;
    if (!conditions.empty()) record["conditions"] = progressToJson(conditions);
    for (const auto& stage : sequentialConditions) record["sequentialConditions"].push_back(progressToJson(stage));
    return record;
}

AchievementProgress AchievementProgress::fromJson(const engine::Json& record) {
    AchievementProgress progress{.completed = flagOf(record, "completed") == true,
                                 .open = flagOf(record, "open") == true,
                                 .conditions = progressFromJson(memberOf(record, "conditions"))};
    for (const auto& stage : memberOf(record, "sequentialConditions")) {
        progress.sequentialConditions.push_back(progressFromJson(stage));
    }
    return progress;
}

std::set<std::string> Achievement::events() const {
    std::set<std::string> names;
    for (const auto& [event, condition] : conditions) names.insert(event);
    for (const Conditions& stage : sequentialConditions) {
        for (const auto& [event, condition] : stage) names.insert(event);
    }
    return names;
}

// The result of a stage counts at once, so a single event can complete the first stage and then be
// observed by the second in the same call.
void Achievement::observe(const std::string& event, const AchievementValue& value) {
    bool stagesHold = true;
    for (std::size_t stage = 0; stage < sequentialConditions.size(); ++stage) {
        if (stagesHold) {
            stagesHold = observeIn(sequentialConditions[stage], stageProgress(savedInfo, stage), event, value);
        } else {
            // Later stages are cleaned, not just skipped, so they begin afresh once the stages
            // before them hold, and lose their progress if an earlier one ceases to hold.
            cleanConditions(sequentialConditions[stage], stageProgress(savedInfo, stage));
        }
    }
    observeIn(conditions, savedInfo.conditions, event, value);
}

// Changes nothing: a stage for which no progress exists yet counts as not held, instead of being
// created.
bool Achievement::conditionsHold() const {
    const auto& stages = savedInfo.sequentialConditions;
    for (std::size_t stage = 0; stage < sequentialConditions.size(); ++stage) {
        if (stage >= stages.size() || !allHold(sequentialConditions[stage], stages[stage])) return false;
    }
    return allHold(conditions, savedInfo.conditions);
}

// Resets the progress of the conditions only; the `completed` and `open` flags keep their values.
void Achievement::clean() {
    cleanConditions(conditions, savedInfo.conditions);
    for (std::size_t stage = 0; stage < sequentialConditions.size(); ++stage) {
        cleanConditions(sequentialConditions[stage], stageProgress(savedInfo, stage));
    }
}

}  // namespace qb

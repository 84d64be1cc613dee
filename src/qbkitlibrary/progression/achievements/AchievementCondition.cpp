/*
 * Judges posted values against goals, and turns the recorded progress into JSON and back.
 * Conditions hold no state of their own: `observe` and `clean` rewrite a progress record that the
 * caller passes in, and `percent` reads it. Where a record has both a sum and a latest value, the
 * percentage goes by the sum.
 */
#include "qbkitlibrary/progression/achievements/AchievementCondition.hpp"

#include <compare>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

using engine::Json;

// Equality compares kind as well as content, so a posted `true` does not equal a goal of 1. The
// orderings need a number on both sides and fail otherwise.
bool meetsGoal(EvalFunc comparison, const AchievementValue& observed, const AchievementValue& goal) {
    if (comparison == EvalFunc::evalEqual) return observed == goal;
    if (comparison == EvalFunc::evalNotEqual) return observed != goal;
    if (!observed.number() || !goal.number()) return false;
    const auto order = *observed.number() <=> *goal.number();
    if (comparison == EvalFunc::evalGreater) return std::is_gt(order);
    if (comparison == EvalFunc::evalGreaterOrEqual) return std::is_gteq(order);
    return comparison == EvalFunc::evalLower ? std::is_lt(order) : std::is_lteq(order);
}

std::optional<AchievementValue> storedAchievementValue(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

}  // namespace

std::optional<double> AchievementValue::number() const {
    const double* held = std::get_if<double>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

void AchievementCondition::observe(const AchievementValue& posted, ConditionProgress& progress) const {
    if (cumulative) {
        // A value that is not a number adds 0, yet the sum is still judged anew. With
        // `evalGreaterOrEqual` and a goal of 10, posts of 4 and 7 leave 4, not completed, and then
        // 11, completed.
        progress.accumulatedValue = progress.accumulatedValue.value_or(0) + posted.number().value_or(0);
        progress.completed = meetsGoal(evalFunc, *progress.accumulatedValue, value);
    } else {
        // The 0 that a clean has left would hide this value from the percentage.
        progress = {.lastValue = posted, .completed = meetsGoal(evalFunc, posted, value)};
    }
}

void AchievementCondition::clean(ConditionProgress& progress) const {
    if (persists) return;
    progress.accumulatedValue = 0;
    progress.completed = false;
}

double AchievementCondition::percent(const ConditionProgress& progress) const {
    if (progress.completed) return 100;
    const auto goal = value.number();
    if (!goal) return 0;
    const double recorded = progress.accumulatedValue.value_or(progress.lastValue.value_or(0).number().value_or(0));
    const auto share = [](double part, double whole) { return whole > 0 ? 100 * part / whole : 0; };
    // The added 1 keeps a strict goal that is just missed below 100: a goal of 10 with 10 recorded
    // gives 100 * 10 / 11, about 91.
    if (evalFunc == EvalFunc::evalLower) return share(*goal, recorded + 1);
    return evalFunc == EvalFunc::evalLowerOrEqual ? share(*goal, recorded) : share(recorded, *goal);
}

Json progressToJson(const ConditionsProgress& progress) {
    Json stored = Json::object();
    for (const auto& [event, one] : progress) {
        Json& record = stored[event] = {{"completed", one.completed}};
        if (one.accumulatedValue) record["accumulatedValue"] = *one.accumulatedValue;
        // Written in its own JSON type, because that type is what tells number, flag and text
        // apart on reading.
        if (one.lastValue) std::visit([&](const auto& value) { record["lastValue"] = value; }, one.lastValue->value);
    }
    return stored;
}

ConditionsProgress progressFromJson(const Json& stored) {
    ConditionsProgress progress;
    if (!stored.is_object()) return progress;
    for (const auto& [event, record] : stored.items()) {
        progress[event] = {numberOf(record, "accumulatedValue"), storedAchievementValue(memberOf(record, "lastValue")),
                           flagOf(record, "completed") == true};
    }
    return progress;
}

}  // namespace qb

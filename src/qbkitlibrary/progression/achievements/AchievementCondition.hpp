#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Json.hpp"

namespace qb {

/// A goal or a posted value. Only numbers can be added up and ordered; the others can only be equal or not.
struct AchievementValue {
    AchievementValue(double number = 0) : value(number) {}
    AchievementValue(int number) : value(static_cast<double>(number)) {}
    AchievementValue(bool flag) : value(flag) {}
    AchievementValue(std::string text) : value(std::move(text)) {}
    AchievementValue(const char* text) : value(std::string(text)) {}
    bool operator==(const AchievementValue&) const = default;

    std::optional<double> number() const;

    std::variant<double, bool, std::string> value;
};

enum class EvalFunc { evalEqual, evalNotEqual, evalGreater, evalGreaterOrEqual, evalLower, evalLowerOrEqual };

struct ConditionProgress {
    std::optional<double> accumulatedValue;
    std::optional<AchievementValue> lastValue;
    bool completed = false;
};

/// What the values that are posted for one event must come to.
struct AchievementCondition {
    AchievementValue value;
    EvalFunc evalFunc = EvalFunc::evalGreaterOrEqual;
    bool cumulative = false;  ///< Judges the sum of the values, not the latest.
    bool persists = false;    ///< Its progress survives a clean, and so a restart.

    /// Takes a posted value and judges anew, so a condition that held may stop holding.
    void observe(const AchievementValue& posted, ConditionProgress& progress) const;
    /// Goes back to 0, unless it persists.
    void clean(ConditionProgress& progress) const;
    /// How near it is to holding; the result can exceed 100.
    double percent(const ConditionProgress& progress) const;
};

/// Conditions by event name, all of which must hold at once.
using Conditions = std::map<std::string, AchievementCondition>;
using ConditionsProgress = std::map<std::string, ConditionProgress>;

engine::Json progressToJson(const ConditionsProgress& progress);
/// Reads what `progressToJson` wrote; whatever is damaged counts as absent.
ConditionsProgress progressFromJson(const engine::Json& stored);

}  // namespace qb

/*
 * Supplies the ready-made functions that criteria are built from: updates write a fact's record
 * under its name, conditions compare that record with a target, and resets clear it. An update and
 * a condition work together only if they agree on the shape of the record, such as a number, a
 * flag or an object of flags by version.
 */
#include "qbkitlibrary/engagement/interactions/QBInteractionCommonActions.hpp"

#include <cmath>

#include "qbkitlibrary/engagement/VersionCode.hpp"

namespace qb::QBInteractionCommonActions {
namespace {

constexpr const char* versionEntry = "version";

std::string versionText() { return fmt::format("{}", currentVersionCode()); }

double numberOrZero(const Json& value) { return value.is_number() ? value.get<double>() : 0; }

// Only null and false count as unset; 0 and an empty string are set.
bool isFlagged(const Json& value) { return !value.is_null() && value != false; }

// `contains` is false for anything but an object, so `at` is not reached without the key.
bool isFlaggedInThisVersion(const Json& byVersion) {
    return byVersion.contains(versionText()) && isFlagged(byVersion.at(versionText()));
}

// Versions are ordered as numbers, since as text "10" would come before "9". Keys that are not
// numbers are skipped. The test for an object matters because `items` also walks arrays, with
// their indexes as keys.
bool isFlaggedInNewestVersion(const Json& byVersion) {
    std::map<double, bool> flags;
    for (const auto& entry : byVersion.items()) {
        if (const auto version = toNumber(entry.key())) flags[*version] = isFlagged(entry.value());
    }
    return byVersion.is_object() && !flags.empty() && flags.rbegin()->second;
}

// Two days after the stored time, 172800 / 86400 = 2 meets a target of 2 exactly. A target that is
// not a number counts as 0.
bool hasPassed(const Json& since, const Json& count, Seconds unit) {
    return !since.is_number() || (secondsSince1970() - since.get<double>()) / unit.count() >= numberOrZero(count);
}

}  // namespace

void update::incremental(QBInteractionUsageData& data, const std::string& name, const Json&) {
    data.change(name, [](Json& count) { count = numberOrZero(count) + 1; });
}

void update::flag(QBInteractionUsageData& data, const std::string& name, const Json& value) {
    // A fact without a value carries null, which differs from false and so sets the flag.
    data.set(name, value != false);
}

void update::flagVersion(QBInteractionUsageData& data, const std::string& name, const Json& value) {
    data.change(name, [isSet = value != false](Json& byVersion) {
        // Any other kind of record is replaced; in an object, the entries of other versions stay.
        if (!byVersion.is_object()) byVersion = Json::object();
        byVersion[versionText()] = isSet;
    });
}

void update::value(QBInteractionUsageData& data, const std::string& name, const Json& value) { data.set(name, value); }

void update::timestamp(QBInteractionUsageData& data, const std::string& name, const Json&) {
    data.set(name, secondsSince1970());
}

bool condition::equals(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    const Json value = data.get(name);
    return value.is_null() ? target == 0 : value == target;
}

bool condition::greater(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    return numberOrZero(data.get(name)) >= numberOrZero(target);
}

bool condition::flag(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    return target == isFlagged(data.get(name));
}

bool condition::flagVersion(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    // Example: with {"9": true} on record, version 10 and target false, the newest recorded
    // version is flagged and this one is not, so the condition holds.
    return isFlaggedInNewestVersion(data.get(name)) && flagOnCurrentVersion(data, name, target);
}

bool condition::flagOnCurrentVersion(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    return target == isFlaggedInThisVersion(data.get(name));
}

bool condition::multiple(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    const double value = numberOrZero(data.get(name));
    const double divisor = numberOrZero(target);
    // 6 is a multiple of 3. A value of 0 is excluded because its remainder would be 0 for any
    // divisor, so the condition would hold before the first count.
    return value != 0 && divisor != 0 && std::fmod(value, divisor) == 0;
}

bool condition::timeDiffInDays(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    return hasPassed(data.get(name), target, 24h);
}

bool condition::timeDiffInSeconds(const QBInteractionUsageData& data, const std::string& name, const Json& target) {
    return hasPassed(data.get(name), target, 1s);
}

bool condition::versionUpdate(const QBInteractionUsageData& data, const std::string&, const Json& target) {
    const auto recorded = versionCodeIn(data.get(versionEntry));
    // The target serves only while no version can be read from the record; without either, the
    // condition fails.
    const auto last = recorded ? recorded : versionCodeIn(target);
    return last && *last < currentVersionCode();
}

void reset::incremental(QBInteractionUsageData& data, const std::string& name) { data.set(name, nullptr); }

void reset::flag(QBInteractionUsageData& data, const std::string& name) { data.set(name, nullptr); }

void afterAction::updateVersion(QBInteraction& interaction) {
    // The entry lies among the facts' records, so a fact named "version" would share it.
    interaction.usageData().set(versionEntry, versionText());
}

}  // namespace qb::QBInteractionCommonActions

#pragma once

#include "qbkitlibrary/engagement/interactions/QBInteraction.hpp"

/// What criteria are made of. A stored value or a target of the wrong type counts as absent.
namespace qb::QBInteractionCommonActions {

namespace update {

/// Counts the fact.
void incremental(QBInteractionUsageData& data, const std::string& name, const Json& value);
/// Stores true, unless the fact's value is false.
void flag(QBInteractionUsageData& data, const std::string& name, const Json& value);
/// The same, under the build's version code.
void flagVersion(QBInteractionUsageData& data, const std::string& name, const Json& value);
/// Stores the fact's value.
void value(QBInteractionUsageData& data, const std::string& name, const Json& value);
/// Stores the time.
void timestamp(QBInteractionUsageData& data, const std::string& name, const Json& value);

}  // namespace update

namespace condition {

/// The value, 0 when absent, is the target.
bool equals(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// The value, 0 when absent, is at least the target.
bool greater(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// The target says whether the flag is set.
bool flag(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// The newest version on record has the flag, and the target says whether this version has it.
bool flagVersion(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// The target says whether this version has the flag.
bool flagOnCurrentVersion(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// The value is a multiple of the target, and neither is 0.
bool multiple(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// No time is stored, or at least the target has passed since.
bool timeDiffInDays(const QBInteractionUsageData& data, const std::string& name, const Json& target);
bool timeDiffInSeconds(const QBInteractionUsageData& data, const std::string& name, const Json& target);
/// The build is newer than the one that `updateVersion` recorded or, before that, than the target.
bool versionUpdate(const QBInteractionUsageData& data, const std::string& name, const Json& target);

}  // namespace condition

namespace reset {

/// Each removes the value.
void incremental(QBInteractionUsageData& data, const std::string& name);
void flag(QBInteractionUsageData& data, const std::string& name);

}  // namespace reset

namespace afterAction {

/// Records the build's version code in the rule.
void updateVersion(QBInteraction& interaction);

}  // namespace afterAction
}  // namespace qb::QBInteractionCommonActions

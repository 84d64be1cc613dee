#pragma once

#include <string>
#include <variant>

namespace qb {

/// An enumeration key: its own name in debug builds, a small number otherwise. Compare keys; never store them.
using EnumerationKey = std::variant<int, std::string>;

/// A new group, whose keys are counted apart from those of other groups.
EnumerationKey newKeyGroup(std::string id);
/// A new key of the general group.
EnumerationKey newKey(std::string name);
/// A new key of the given group.
EnumerationKey newKey(std::string name, const EnumerationKey& group);

}  // namespace qb

#pragma once

#include <map>
#include <string>

namespace qb {

/// Damaged data that the table stores could not keep aside, and so did not write over: the changes meant for it are
/// unsaved. An entry stands until data of that name is kept.
struct UnkeptDamage {
    /// By the name that the data lies under, the disk's answer to the last try.
    std::map<std::string, std::string> reasons;
};

}  // namespace qb

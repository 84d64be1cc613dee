#include "qbkitlibrary/core/Keys.hpp"

#include <map>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

struct KeyCounters {
    /// Fixed for the run, so that a group never holds keys of both kinds.
    bool readable = configQB().debug;
    int groups = 0;
    int generalKeys = 0;
    std::map<EnumerationKey, int> keysByGroup;
};

EnumerationKey nextKey(std::string name, int& counter) {
    if (require<KeyCounters>().readable) return name;
    return ++counter;
}

}  // namespace

EnumerationKey newKeyGroup(std::string id) { return nextKey(std::move(id), require<KeyCounters>().groups); }

EnumerationKey newKey(std::string name) { return nextKey(std::move(name), require<KeyCounters>().generalKeys); }

EnumerationKey newKey(std::string name, const EnumerationKey& group) {
    return nextKey(std::move(name), require<KeyCounters>().keysByGroup[group]);
}

}  // namespace qb

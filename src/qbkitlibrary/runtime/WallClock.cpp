/*
 * Turns a stored number of seconds back into a moment, or gives nothing where `numberOf` finds
 * none.
 */
#include "qbkitlibrary/runtime/WallClock.hpp"

#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {

std::optional<WallMoment> momentOf(const Json& record, const std::string& key) {
    const auto seconds = numberOf(record, key);
    return seconds ? std::optional(WallMoment(Seconds(*seconds))) : std::nullopt;
}

}  // namespace qb

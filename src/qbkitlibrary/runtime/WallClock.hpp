#pragma once

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A moment of the real world as it is stored: in seconds since 1970, with their fractions.
using WallMoment = std::chrono::time_point<std::chrono::system_clock, Seconds>;

inline WallMoment wallMoment() { return wallNow(); }
/// The present moment without the fraction of a second.
inline WallMoment wholeWallMoment() { return std::chrono::floor<std::chrono::seconds>(wallNow()); }

inline double secondsOf(WallMoment moment) { return moment.time_since_epoch().count(); }
/// The moment that is stored under the key of a record, if there is one.
std::optional<WallMoment> momentOf(const Json& record, const std::string& key);

}  // namespace qb

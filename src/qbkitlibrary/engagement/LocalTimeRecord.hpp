#pragma once

#include <optional>

#include "engine/base/Json.hpp"
#include "engine/base/Time.hpp"

namespace qb {

/// A moment as the local calendar has it: "year", "month", "day", "hour", "min", "sec", "wday", "yday" and "isdst".
engine::Json localTimeRecord(engine::WallTime moment);

/// The moment of such a record, whose "day" may lie beyond the end of its month; nothing for anything else.
std::optional<std::chrono::sys_seconds> momentOf(const engine::Json& record);

}  // namespace qb

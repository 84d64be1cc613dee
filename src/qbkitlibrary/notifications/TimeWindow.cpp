/*
 * Tests a due time's local hour against the window and, if it falls outside, computes the delay to
 * the next opening.
 */
#include "qbkitlibrary/notifications/TimeWindow.hpp"

#include <ctime>

namespace qb {

Occurrence TimeWindow::admit(engine::WallTime now, engine::Seconds delay) const {
    const std::time_t start = std::chrono::system_clock::to_time_t(now);
    const std::time_t due = start + static_cast<std::time_t>(delay.count());
    std::tm local{};
    localtime_r(&due, &local);
    if (local.tm_hour >= from && local.tm_hour < to) return {.secondsFromNow = delay};

    // With 9 to 21, 22:00 moves to 9:00 tomorrow and 7:00 to 9:00 the same day. mktime carries a
    // day past the month's end into the next month.
    if (local.tm_hour > from) ++local.tm_mday;
    local.tm_hour = from;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;  // The clocks may change overnight.
    return {!dontReschedule, true, engine::Seconds(std::difftime(std::mktime(&local), start))};
}

}  // namespace qb

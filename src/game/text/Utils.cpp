/*
 * Cuts text into its non-empty lines and formats a span of time as a clock label; the two
 * functions share no state.
 */
#include "game/text/Utils.hpp"

#include <fmt/format.h>

namespace mellotop::Utils {

std::vector<std::string> splitStringInLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a break left, find_first_of gives npos, which min cuts down to the rest of the
        // text.
        const std::size_t length = std::min(text.find_first_of("\r\n"), text.size());
        if (length > 0) lines.emplace_back(text.substr(0, length));
        // Dropping at least one character steps over a break and ends the loop: "a\r\nb" gives "a"
        // and "b".
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return lines;
}

std::string newTimeLabel(engine::Seconds time) {
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time));
    const std::string withinHour = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
    return clock.hours().count() == 0 ? withinHour : fmt::format("{:02}:{}", clock.hours().count(), withinHour);
}

}  // namespace mellotop::Utils

/*
 * Turns a date, time and zone text into a moment. The stream reads the fields in order and leaves
 * the rest as the zone, which loses its fraction before zoneOffset turns it into minutes.
 */
#include "qbkitlibrary/core/TimeStamp.hpp"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace qb {
namespace {

constexpr std::string_view kDecimalDigits = "0123456789";

/// Reads "Z", or a designator followed by "hhmm" or "hh:mm".
std::optional<std::chrono::minutes> zoneOffset(std::string zone) {
    if (zone == "Z") return std::chrono::minutes{0};
    // Both spellings become five characters: "+02:30" turns into "+0230", which gives 150 minutes.
    if (zone.size() == 6 && zone[3] == ':') zone.erase(3, 1);
    if (zone.size() != 5 || zone.find_first_not_of(kDecimalDigits, 1) != std::string::npos) return std::nullopt;
    const int sign = zone[0] == '+' ? 1 : zone[0] == '-' ? -1 : 0;
    return sign * std::chrono::minutes{std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(3, 2))};
}

}  // namespace

std::optional<std::chrono::sys_seconds> makeTimeStamp(const std::string& text) {
    std::istringstream input(text);
    std::tm fields{};
    char separator = 0;
    std::string zone;
    input >> std::get_time(&fields, "%Y-%m-%d") >> separator >> std::get_time(&fields, "%H:%M:%S") >> zone;
    if (!input) return std::nullopt;

    // Fractions of a second are dropped, so ".25+02:00" leaves "+02:00". With nothing after the
    // digits the zone ends up empty and the text is refused.
    if (zone.starts_with('.')) zone.erase(0, zone.find_first_not_of(kDecimalDigits, 1));
    const auto offset = zoneOffset(zone);
    if (!offset) return std::nullopt;

    // A negative value lets mktime work out itself whether daylight saving applies.
    fields.tm_isdst = -1;
    return std::chrono::sys_seconds{std::chrono::seconds{std::mktime(&fields)}} - *offset;
}

}  // namespace qb

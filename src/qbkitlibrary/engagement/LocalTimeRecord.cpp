/*
 * Converts between a moment and a JSON record of local calendar fields. One table drives both
 * directions, so what `localTimeRecord` adds to a field `momentOf` takes away again. The weekday
 * and the day of the year are written but not read back.
 */
#include "qbkitlibrary/engagement/LocalTimeRecord.hpp"

#include <ctime>

#include <nlohmann/json.hpp>

#include "qbkitlibrary/storage/JsonFields.hpp"

namespace qb {
namespace {

// `base` is what the record's number exceeds the `std::tm` member by: March 2024 is 124 and 2
// there, but 2024 and 3 in the record.
struct CalendarField {
    const char* key;
    int std::tm::*member;
    int base;
};

constexpr CalendarField calendarFields[] = {
    {"year", &std::tm::tm_year, 1900}, {"month", &std::tm::tm_mon, 1}, {"day", &std::tm::tm_mday, 0},
    {"hour", &std::tm::tm_hour, 0},    {"min", &std::tm::tm_min, 0},   {"sec", &std::tm::tm_sec, 0},
};

}  // namespace

engine::Json localTimeRecord(engine::WallTime moment) {
    const std::time_t stamp = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&stamp, &local);
    // `std::tm` counts both days from 0, so Sunday and 1 January become 1.
    engine::Json record{{"wday", local.tm_wday + 1}, {"yday", local.tm_yday + 1}, {"isdst", local.tm_isdst > 0}};
    for (const auto& [key, member, base] : calendarFields) record[key] = local.*member + base;
    return record;
}

std::optional<std::chrono::sys_seconds> momentOf(const engine::Json& record) {
    std::tm local{};
    for (const auto& [key, member, base] : calendarFields) {
        const auto value = integerOf(record, key);
        if (!value || *value < 0) return std::nullopt;
        local.*member = *value - base;
    }
    // Without the field, -1 leaves it to `mktime` to work out whether summer time applies.
    local.tm_isdst = record.contains("isdst") ? record["isdst"] == true : -1;
    // `mktime` carries an excess over, so 32 January becomes 1 February.
    return std::chrono::sys_seconds(std::chrono::seconds(std::mktime(&local)));
}

}  // namespace qb

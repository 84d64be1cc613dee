#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace qb {

/// The moment that a text such as "2024-05-17T10:30:00.25+02:00" names, or nothing for a text of another form.
/// The fields are read as local time, and a "+" or "-" zone offset is then taken off them.
std::optional<std::chrono::sys_seconds> makeTimeStamp(const std::string& text);

}  // namespace qb

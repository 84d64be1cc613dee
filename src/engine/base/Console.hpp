#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// Writes one line to the current runtime's console, or to the standard output when there is no runtime.
void printLine(std::string_view line);

/// Formats and writes one line to the console.
template <class... Args>
void print(fmt::format_string<Args...> format, Args&&... args) {
    printLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine

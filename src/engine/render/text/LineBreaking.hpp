#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Splits UTF-8 text at its line feeds and, where a line would not fit, between words; a word too long for a line of
/// its own is split after the last of its slashes up to which it fits, or else between characters. There is always at
/// least one line.
std::vector<std::string> breakLines(std::string_view text, const std::function<bool(const std::string&)>& fits);

}  // namespace engine

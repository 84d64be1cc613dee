#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

/// The pieces of a text between literal separators; an empty first or last piece is dropped.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator);

/// Whether the text begins with the prefix; every text begins with the empty one.
constexpr bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

/// The text with its ASCII letters in lower case.
std::string lowerCase(std::string text);

/// The finite decimal number that the whole text spells, or nothing.
std::optional<double> toNumber(std::string_view text);

}  // namespace qb

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Tidies and splits text fields.
namespace qb::StringUtilities {

/// `text` trimmed, with every run of two or more whitespace characters replaced by one blank.
std::string rmsp(std::string_view text);
/// `rmsp(text)`, or nothing when that is empty.
std::optional<std::string> notempty(std::string_view text);

/// `destination` with each word mapped to the position, counted from 1, at which it last starts.
std::map<std::string, std::size_t> torecord(std::string_view text, std::string_view separators = " ",
                                            std::map<std::string, std::size_t> destination = {});
/// `destination` followed by the words of `text`.
std::vector<std::string> toarray(std::string_view text, std::string_view separators = " ",
                                 std::vector<std::string> destination = {});

/// Calls `onField` with each field, empty ones included; separators between double quotes belong to their field.
void split(std::string_view text, const std::function<void(const std::string&)>& onField, char separator = ';');

}  // namespace qb::StringUtilities

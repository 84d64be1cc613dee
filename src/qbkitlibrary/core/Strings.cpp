/*
 * Small text helpers that split on a literal separator, lower-case, and parse a number strictly.
 */
#include "qbkitlibrary/core/Strings.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator) {
    // An empty separator would match at `start` without moving it on, and the loop would never
    // end.
    expect(!separator.empty(), "ERROR : QBString : split - the separator is empty");
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        // Only a separator at the very start is skipped, so inner empty pieces stay: ",a,,b,"
        // gives "a", "" and "b".
        if (end > 0) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so "12px" fails the end check; "inf"
    // parses and is turned away as not finite.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace qb

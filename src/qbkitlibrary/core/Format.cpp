/*
 * Fills a format one placeholder at a time: `formatTextWith` copies the plain text,
 * `leadingPlaceholder` cuts out the next placeholder, and `fillPlaceholder` converts the next
 * argument to the type its letter needs and formats that piece alone. The scan only moves forward
 * through the format, so inserted text is not searched for placeholders.
 */
#include "qbkitlibrary/core/Format.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Strings.hpp"

namespace qb {
namespace {

using FormatValue = FormatArgument::Value;

/// The placeholder at the start of the text, or an empty view when it is malformed.
std::string_view leadingPlaceholder(std::string_view text) {
    // Two digits at most for the width and the precision: a format from outside cannot ask for a gigabyte of padding.
    const auto skipDigits = [text](std::size_t from) {
        // In "%123d" this stops at the "3", which is no conversion letter, so the placeholder is
        // malformed.
        return std::min({text.find_first_not_of("0123456789", from), from + 2, text.size()});
    };
    // Starts at 1 to pass the percent sign. For "%-05.2f" the flags end at 3, the width at 4 and
    // the precision at 6, where "f" completes the placeholder.
    std::size_t end = skipDigits(std::min(text.find_first_not_of("-+ #0", 1), text.size()));
    if (end < text.size() && text[end] == '.') end = skipDigits(end + 1);
    // Length modifiers and "*" are not accepted, so "%ld" is malformed.
    const bool converts = end < text.size() && std::string_view("cdiouxXeEfgGs").find(text[end]) != std::string::npos;
    return converts ? text.substr(0, end + 1) : std::string_view{};
}

std::string asText(const FormatValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    // Fourteen significant digits without trailing zeros: 3.0 gives "3", and 0.1 + 0.2 gives
    // "0.3".
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{:.14g}", *real);
    return std::get<std::string>(value);
}

double asReal(const FormatValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const auto& text = std::get<std::string>(value);
    const auto number = toNumber(text);
    expect(number.has_value(), "ERROR : QBUtil : format - number expected, got \"{}\"", text);
    return *number;
}

std::int64_t asWhole(const FormatValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    const double real = asReal(value);
    // Casting a double outside the integer's range is undefined. NaN fails this comparison as
    // well. The cast then cuts towards zero: -2.7 becomes -2.
    expect(std::abs(real) < 0x1p63, "ERROR : QBUtil : format - {} is not a whole number", real);
    return static_cast<std::int64_t>(real);
}

std::string fillPlaceholder(const std::string& placeholder, const FormatValue& value) {
    // The last character is the conversion letter, and it decides the type, not what the argument
    // holds; fmt would refuse a text for "%d".
    switch (placeholder.back()) {
        case 's': return fmt::sprintf(placeholder, asText(value));
        case 'e':
        case 'E':
        case 'f':
        case 'g':
        case 'G': return fmt::sprintf(placeholder, asReal(value));
        default: return fmt::sprintf(placeholder, asWhole(value));
    }
}

}  // namespace

std::string formatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    std::string_view rest = format;
    for (auto percent = rest.find('%'); percent != std::string_view::npos; percent = rest.find('%')) {
        text += rest.substr(0, percent);
        rest.remove_prefix(percent);
        // Must come before the placeholder is parsed, as "%%" uses up no argument.
        if (rest.starts_with("%%")) {
            text += '%';
            rest.remove_prefix(2);
            continue;
        }
        const std::string placeholder(leadingPlaceholder(rest));
        expect(!placeholder.empty(), "ERROR : QBUtil : format - malformed placeholder in \"{}\"", format);
        expect(!arguments.empty(), "ERROR : QBUtil : format - too few arguments for \"{}\"", format);
        try {
            text += fillPlaceholder(placeholder, arguments.front().value());
        } catch (const fmt::format_error& error) {
            throw Error(fmt::format("ERROR : QBUtil : format - {} in \"{}\"", error.what(), format));
        }
        arguments = arguments.subspan(1);
        rest.remove_prefix(placeholder.size());
    }
    return text += rest;
}

}  // namespace qb

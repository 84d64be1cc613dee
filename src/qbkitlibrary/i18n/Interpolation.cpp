/*
 * Replaces placeholders in a single pass from left to right, moving finished text from the unread
 * rest into the result. At each percent sign it tries the named, the formatted and the positional
 * form in turn, and keeps the sign as text when none fits. Named values are looked up in the
 * options, whereas positional ones are used up in order. Since inserted text goes straight to the
 * result, a value that contains "%{name}" stays as it is.
 */
#include "qbkitlibrary/i18n/Interpolation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.hpp"
#include "qbkitlibrary/core/Format.hpp"
#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/storage/sql/StringUtilities.hpp"

namespace qb {

namespace {

constexpr std::string_view conversionLetters = "cdEefgGiouXxsq";

std::string placeholderText(const PlaceholderValue& placeholder) {
    if (const auto* number = std::get_if<double>(&placeholder.value)) return fmt::format("{:.14g}", *number);
    return std::get<std::string>(placeholder.value);
}

std::optional<double> placeholderNumber(const PlaceholderValue& placeholder) {
    if (const auto* number = std::get_if<double>(&placeholder.value)) return *number;
    // Text that reads as a number can serve a numeric directive too.
    return toNumber(std::get<std::string>(placeholder.value));
}

std::string inDoubleQuotes(std::string_view text) {
    std::string quoted = "\"";
    for (const char next : text) {
        // Quotes, backslashes and line breaks each get a backslash in front; the line break itself
        // stays in the text.
        if (next == '"' || next == '\\' || next == '\n') quoted += '\\';
        quoted += next;
    }
    return quoted + '"';
}

/// A value that a numeric directive cannot show, such as a missing one, is shown as text.
std::string applyDirective(const std::string& directive, const PlaceholderValue& value) {
    const char letter = directive.back();
    if (letter == 'q') return inDoubleQuotes(placeholderText(value));
    if (letter == 's') return formatText(directive, placeholderText(value));
    const auto number = placeholderNumber(value);
    // Text that is no number, NaN, infinities and magnitudes from 1e18 up fail this test and are
    // shown as text. The missing value "nil" therefore appears as "nil" even under "%d".
    return number && std::abs(*number) < 1e18 ? formatText(directive, *number) : placeholderText(value);
}

/// Walks a text once, so that nothing it inserts is ever read as a placeholder.
class Interpolator {
public:
    Interpolator(std::string_view text, const TextOptions& options) : rest_(text), options_(options) {}

    std::string run() {
        for (std::size_t percent = 0; (percent = rest_.find('%')) != std::string_view::npos;) {
            result_ += rest_.substr(0, percent);
            rest_.remove_prefix(percent);
            // The three attempts change nothing unless they succeed, so each starts at the same
            // percent sign. At the end "%%" loses two characters and a lone "%" one, and either
            // way one "%" is written, so the loop always advances.
            if (!takeNamed() && !takeFormatted() && !takePositional()) replace(rest_.starts_with("%%") ? 2 : 1, "%");
        }
        return result_ += rest_;
    }

private:
    bool takeNamed() {
        const auto close = rest_.find('}');
        if (!rest_.starts_with("%{") || close == std::string_view::npos) return false;
        return replace(close + 1, placeholderText(valueNamed(rest_.substr(2, close - 2))));
    }

    bool takeFormatted() {
        const auto close = rest_.find(">.");
        if (!rest_.starts_with("%<") || close == std::string_view::npos || !isConversionAt(close + 2)) return false;
        // In "%<price>.f" the ">." is at 7 and the letter at 9: the name is "price", the directive
        // "%f", and 10 characters are consumed.
        return replace(close + 3, applyDirective({'%', rest_[close + 2]}, valueNamed(rest_.substr(2, close - 2))));
    }

    bool takePositional() {
        // For "%05.2f" the flag ends at 2, the width at 3 and the precision at 5, where "f"
        // completes a directive of 6 characters. A space is a flag as well, so "5% off" contains
        // the directive "% o"; a literal percent sign there is written "%%".
        auto end = std::min(rest_.find_first_not_of("-+ #0", 1), rest_.size());
        end = afterDigits(end);
        if (rest_.substr(end).starts_with('.')) end = afterDigits(end + 1);
        if (!isConversionAt(end)) return false;
        const std::string directive(rest_.substr(0, end + 1));
        engine::expect(used_ < options_.positional.size(), "ERROR : QBI18n : translate - no value for '{}'", directive);
        return replace(end + 1, applyDirective(directive, options_.positional[used_++]));
    }

    /// Widths and precisions have two digits at most.
    std::size_t afterDigits(std::size_t from) const {
        // With "%123d" the scan stops after "12", finds "3" instead of a conversion letter, and
        // the text is no directive.
        return std::min({rest_.find_first_not_of("0123456789", from), from + 2, rest_.size()});
    }

    bool isConversionAt(std::size_t at) const {
        return at < rest_.size() && conversionLetters.find(rest_[at]) != std::string_view::npos;
    }

    PlaceholderValue valueNamed(std::string_view paddedName) const {
        const std::string name = StringUtilities::rmsp(paddedName);
        // The count option takes precedence over a value that is also named "count".
        if (name == "count" && options_.count) return *options_.count;
        const auto found = options_.values.find(name);
        return found == options_.values.end() ? PlaceholderValue("nil") : found->second;
    }

    bool replace(std::size_t length, std::string_view text) {
        result_ += text;
        rest_.remove_prefix(length);
        return true;
    }

    std::string_view rest_;
    // Held by reference, so the options must outlive the object; `interpolate` uses it within one
    // call.
    const TextOptions& options_;
    std::string result_;
    // Index of the next positional value; named placeholders do not advance it.
    std::size_t used_ = 0;
};

}  // namespace

std::string interpolate(std::string_view text, const TextOptions& options) { return Interpolator(text, options).run(); }

}  // namespace qb

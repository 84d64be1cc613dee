#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qb {

/// A value for a printf-style placeholder.
class FormatArgument {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    FormatArgument(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value_(static_cast<double>(number)) {}
    FormatArgument(std::convertible_to<std::string_view> auto const& text)
        : value_(std::string(std::string_view(text))) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

/// Fills a printf-style format that is only known at run time, such as a localised text or a frame name pattern.
///
/// "%s" takes numbers too and "%d" drops a fraction; surplus arguments are ignored, and inserted texts are never
/// formatted again. A malformed placeholder, a missing argument or a text for a number throws `Error`.
std::string formatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

/// The same with the arguments written out: `formatText("spray%02d", 3)`.
std::string formatText(std::string_view format, const auto&... arguments) {
    return formatTextWith(format, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

}  // namespace qb

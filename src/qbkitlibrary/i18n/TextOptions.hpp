#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qb {

/// A text or a number that goes into a placeholder.
struct PlaceholderValue {
    PlaceholderValue(const char* text) : value(std::string(text)) {}
    PlaceholderValue(std::string text = {}) : value(std::move(text)) {}
    PlaceholderValue(double number) : value(number) {}
    PlaceholderValue(int number) : value(static_cast<double>(number)) {}
    bool operator==(const PlaceholderValue&) const = default;

    std::variant<std::string, double> value;
};

/// How to look up and fill in a text: `i18n().t("Hello %{name}", {.values = {{"name", "Ada"}}})`.
struct TextOptions {
    /// For "%{name}" and "%<name>.f".
    std::map<std::string, PlaceholderValue> values{};
    /// For "%s", "%d" and the like, first one first.
    std::vector<PlaceholderValue> positional{};
    /// Chooses the plural form (1 when absent) and fills "%{count}".
    std::optional<double> count{};
    /// Returned unchanged when no locale has the key.
    std::optional<std::string> defaultText{};
    /// Consulted in place of the current locale.
    std::optional<std::string> locale{};
    /// Consulted in place of the current fallback, for images, sheets and style sheets only.
    std::optional<std::string> fallbackLocale{};
};

}  // namespace qb

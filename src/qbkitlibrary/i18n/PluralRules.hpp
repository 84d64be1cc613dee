#pragma once

#include <string_view>

namespace qb {

/// The forms that a counted text can take.
enum class PluralCategory { zero, one, two, few, many, other };

/// The key under which a text table holds the category's text.
std::string_view nameOf(PluralCategory category);

/// The form that `language` uses for `count`, whatever its sign. Unknown languages use `one` for exactly 1.
PluralCategory pluralCategory(std::string_view language, double count);

}  // namespace qb

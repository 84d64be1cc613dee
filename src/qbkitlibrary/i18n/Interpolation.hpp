#pragma once

#include <string>
#include <string_view>

#include "qbkitlibrary/i18n/TextOptions.hpp"

namespace qb {

/// Fills the placeholders of `text`: "%{name}", "%<name>.f" and positional directives such as "%02d"; "%%" is "%".
/// Values are inserted literally. A missing named value shows as "nil"; a missing positional one is an error.
std::string interpolate(std::string_view text, const TextOptions& options);

}  // namespace qb

#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.hpp"

namespace replay {

/// The centre of the frontmost text on the screen that holds `words`; a line break in it counts as a blank.
std::optional<engine::Point> findVisibleText(std::string_view words);
/// The centre of the frontmost push button on the screen whose id is `id`.
std::optional<engine::Point> findVisibleButton(std::string_view id);

}  // namespace replay

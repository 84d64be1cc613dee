#pragma once

#include <vector>

#include "game/config/Constants.hpp"

namespace mellotop::TouchAreas {

struct Params {
    const DisplayObject& group;  ///< The overlay is as large as this, and centred on the screen.
    std::vector<Bounds> areas;   ///< In content coordinates.
};

/// An invisible overlay, on top of the stage, that swallows every touch but those that begin in one of the areas.
Ref<DisplayObject> create(const Params& params);

}  // namespace mellotop::TouchAreas

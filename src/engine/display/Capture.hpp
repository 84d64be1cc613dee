#pragma once

#include "engine/display/Image.hpp"

namespace engine {

/// A picture of what the screen shows in that region, centred on the origin and on top of the stage.
/// Null when no part of the region is on the screen.
Ref<Image> captureBounds(const Bounds& region);

}  // namespace engine

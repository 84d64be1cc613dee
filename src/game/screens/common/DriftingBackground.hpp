#pragma once

#include "engine/display/shapes/Rect.hpp"
#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace mellotop {

/// The tablecloth behind the menus. It fills the screen and drifts diagonally until its scene cancels its tweens.
Ref<Rect> newDriftingBackground(TransitionControls& scene, Size tile);

}  // namespace mellotop

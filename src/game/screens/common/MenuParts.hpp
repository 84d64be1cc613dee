#pragma once

#include <functional>

#include "game/config/Constants.hpp"

// What several menu screens have in common. Each part is built on top of the stage, at its resting place.
namespace mellotop {

/// Puts an object into a corner of the screen, or against the middle of an edge, `margin` away from the edges.
void placeOnScreen(DisplayObject& object, ReferencePoint corner, Point margin);

/// The back button in the bottom left corner.
Ref<DisplayObject> newBackButton(std::function<void()> onRelease);

enum class TeaserWording { singularForOne, alwaysPlural };

/// The plate in the bottom right corner that shows the next ingredient and the recipe count that earns it; null when
/// there is none to earn.
Ref<DisplayObject> newNextIngredientTeaser(TeaserWording wording);

/// Keeps every touch that lands on the object from what lies behind it.
void swallowTouchesOn(DisplayObject& object);

}  // namespace mellotop

#pragma once

#include <limits>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

enum class SwipeDirection { left, right, up, down };

/// Raised on the swiped object, with the touch event that decided it. A diagonal swipe is two, the horizontal first.
struct SwipeEvent : TouchEvent {
    SwipeDirection direction = SwipeDirection::left;
};

struct SwipeParams {
    /// The least average speed along an axis, in content units a second, of a touch that is a swipe when it ends.
    double speedSensitivity = 100;
    /// A touch that moves further than this is a swipe at once.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

namespace QBSwipe {

/// Makes the object raise `SwipeEvent`s, unless it does so already. Its touches still reach what lies behind it.
void addSwipeEventListener(DisplayObject& object, const SwipeParams& params = {});
/// Ends that; harmless on any other object.
void removeSwipeEventListener(DisplayObject& object);

}  // namespace QBSwipe
}  // namespace qb

#pragma once

#include <functional>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

using TouchListener = std::function<bool(const TouchEvent&)>;

/// Objects inside a scroll list react to taps, but hand a drag over to the list.
namespace QBUtil {

/// Whether the touch is a move that has gone far enough from its start to be a scroll.
bool isOutOfBoundsForScroll(const TouchEvent& event);

/// Cancels the touch for its target and hands it to another; says whether the cancellation was handled.
bool delegateTouchToNewTarget(const TouchEvent& event, DisplayObject& newTarget);

/// A touch listener that hands scrolls to the list and everything else to `eventListener`.
TouchListener newTouchEventListenerForScrollListObjects(Weak<DisplayObject> targetForDelegatedTouch,
                                                        TouchListener eventListener);

}  // namespace QBUtil

/// Lets go of a button, or of each of its `buttons`, by sending it a touch far outside. Superseded by `loseFocus`.
void depressButton(DisplayObject& button, TouchPhase phase = TouchPhase::moved,
                   const std::vector<Ref<DisplayObject>>& buttons = {});

}  // namespace qb

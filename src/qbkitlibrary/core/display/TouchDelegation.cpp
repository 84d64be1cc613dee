/*
 * Lets objects in a scroll list pass a drag on to the list. The listener built here sends each
 * event to the object's own listener until a move goes far enough, and then cancels the old target
 * and dispatches the event to the list.
 */
#include "qbkitlibrary/core/display/TouchDelegation.hpp"

#include <cmath>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb {

bool QBUtil::isOutOfBoundsForScroll(const TouchEvent& event) {
    constexpr double kScrollThreshold = 8;
    const Point moved = event.position() - event.start();
    // The larger of the two distances counts, not the diagonal: a move by (7, 7) is still a tap,
    // while (0, 8) is a scroll.
    return event.phase == TouchPhase::moved && std::max(std::abs(moved.x), std::abs(moved.y)) >= kScrollThreshold;
}

bool QBUtil::delegateTouchToNewTarget(const TouchEvent& event, DisplayObject& newTarget) {
    // The old target is cancelled before the new one hears of the touch, so the two do not follow
    // it at once.
    const bool isHandled = event.target && event.target->dispatchTouch(event.withPhase(TouchPhase::cancelled));
    newTarget.dispatchTouch(event);
    return isHandled;
}

TouchListener QBUtil::newTouchEventListenerForScrollListObjects(Weak<DisplayObject> targetForDelegatedTouch,
                                                                TouchListener eventListener) {
    return [list = std::move(targetForDelegatedTouch), listener = std::move(eventListener)](const TouchEvent& event) {
        // Once the list is gone, its weak reference is empty and even long moves go to `listener`.
        return list && isOutOfBoundsForScroll(event) ? delegateTouchToNewTarget(event, *list) : listener(event);
    };
}

void depressButton(DisplayObject& button, TouchPhase phase, const std::vector<Ref<DisplayObject>>& buttons) {
    print("WARNING : QBUtil : depressButton - depressButton is deprecated, use button:loseFocus() instead");
    for (const auto& part : buttons.empty() ? std::vector{refTo(button)} : buttons) {
        // A full screen height below the button's lower edge puts the touch outside the button.
        part->dispatchTouch({.phase = phase, .x = 0, .y = button.contentBounds().yMax + screen().screenHeight});
        stage().releaseFocus(*part);
    }
}

}  // namespace qb

#include "game/kitchen/Grip.hpp"

#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {
namespace {

bool isWellOnScreen(Point point) {
    constexpr double edge = 30;
    const Size room{screen().screenWidth - 2 * edge, screen().screenHeight - 2 * edge};
    return Bounds::around(screen().center(), room).contains(point);
}

void tellOfTouch(const Grip::Handler& handler, const TouchEvent& event) {
    if (handler) handler(event);
}

}  // namespace

void Grip::enable(DisplayObject& thing) {
    disable();
    thing_ = thing;
    listener_ = thing.addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

void Grip::disable() {
    listener_.remove();
    finger_.reset();
    if (thing_) stage().releaseFocus(*thing_);
}

bool Grip::onTouch(const TouchEvent& event) {
    if (finger_ != event.id && !tryToGrab(event)) return false;
    if (event.phase == TouchPhase::moved) tellOfTouch(handlers_.onMove, event);
    if (event.isOver()) {
        finger_.reset();
        const bool staysPut = event.phase == TouchPhase::cancelled && isWellOnScreen(event.position());
        tellOfTouch(staysPut ? handlers_.onCancel : handlers_.onRelease, event);
    }
    return true;
}

bool Grip::tryToGrab(const TouchEvent& event) {
    // A finger whose focus went elsewhere will never be heard of again.
    const bool isTaken = finger_ && stage().focusOf(*finger_) == thing_.get();
    const bool slidesOn = event.phase == TouchPhase::moved && handlers_.takesSlidingFinger;
    if (isTaken || (event.phase != TouchPhase::began && !slidesOn)) return false;
    finger_ = event.id;
    stage().setFocus(thing_, event.id);
    tellOfTouch(handlers_.onGrab, event);
    return true;
}

}  // namespace mellotop

/*
 * Makes a button of a group by following one finger over a touch area laid in it. `onTouch` sorts
 * that finger's events into `begin`, `follow` and `end`, which change the look, run the matching
 * action and finish with `tellEvent`. They share `touchID_`, set while a finger is held, and
 * `touchIsInBounds_`, the side of the edge it was last on. Callbacks may remove the button or
 * cancel the touch, so the finger is recorded before a press is announced and let go before a
 * release is.
 */
#include "qbkitlibrary/ui/framework/QBButton.hpp"

#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {
namespace {

struct TouchAreaDebugging {
    bool isOn = false;
};

}  // namespace

Ref<QBButton> QBButton::addFeaturesTo(Group& group, const ButtonConfig& config) {
    if (auto present = of(group)) return present;
    auto area = group.emplace<QBButton>(config);
    // Held weakly, because the group owns the area and a strong reference back would keep both
    // alive.
    area->button_ = group;
    area->setupInteraction();
    return area;
}

Ref<QBButton> QBButton::of(const Group& group) {
    for (const auto& child : group.children()) {
        if (auto area = std::dynamic_pointer_cast<QBButton>(child)) return area;
    }
    return nullptr;
}

void QBButton::setDebug(bool isOn) { require<TouchAreaDebugging>().isOn = isOn; }

QBButton::QBButton(ButtonConfig config) : Rect(Bounds{}), config(std::move(config)) {
    setFillColor({0.7, 0, 0, 0.6});
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

void QBButton::setupInteraction() {
    letGo();
    setWidth(config.width);
    setHeight(config.height);
    setPosition({});
    toFront();
    isDebugShown_ = require<TouchAreaDebugging>().isOn;
    setActive(true);
}

void QBButton::setActive(bool isActive) {
    isHitTestable = isActive;
    isVisible = isActive && isDebugShown_;
}

bool QBButton::onTouch(const TouchEvent& event) {
    if (touchID_ && *touchID_ != event.id) return false;
    if (event.phase == TouchPhase::began) return begin(event);
    if (event.isOver()) return touchID_ && end(event);
    // A finger that slides on has had no `began` here, so one is made up for it; the same event
    // then goes on to `follow`, which reports a drag.
    if (!touchID_) begin(event.withPhase(TouchPhase::began));
    // The press may have removed the button or cancelled the touch.
    return !touchID_ || follow(event);
}

bool QBButton::begin(const TouchEvent& event) {
    stage().setFocus(this, event.id);
    touchID_ = event.id;
    // A second `began` of the held finger must not take the lock again, since `releaseTouch` gives
    // it back once.
    if (!QBBackKeyListeners::isLockedBy(*this)) QBBackKeyListeners::lock(*this);
    touchIsInBounds_ = isInBounds(event.position());
    if (*touchIsInBounds_) {
        showLook(true, event);
        config.action.onPress(*button_, event);
    }
    return tellEvent(event);
}

bool QBButton::follow(const TouchEvent& event) {
    const bool isInside = isInBounds(event.position());
    // Stores the new side and compares it with the old: true to false is a crossing out, true to
    // true a drag.
    if (std::exchange(touchIsInBounds_, isInside) == isInside) {
        config.action.onDrag(*button_, event);
    } else {
        showLook(isInside, event);
        (isInside ? config.action.onCrossToInBounds : config.action.onCrossToOutBounds)(*button_, event);
    }
    return tellEvent(event);
}

bool QBButton::end(const TouchEvent& event) {
    // The touch is let go of first, so that a callback that fails cannot leave the back key locked; its state stays
    // for the callbacks to read.
    releaseTouch();
    if (event.phase == TouchPhase::cancelled) {
        config.action.onCancel(*button_, event);
    } else {
        (touchIsInBounds_.value_or(false) ? config.action.onReleaseInBounds : config.action.onReleaseOutBounds)(
            *button_, event);
    }
    // A finger that left got the released look as it crossed the edge, so only one that ends
    // inside still needs it.
    if (touchIsInBounds_.value_or(false)) showLook(false, event);
    const bool isHandled = tellEvent(event);
    touchIsInBounds_.reset();
    return isHandled;
}

void QBButton::letGo() {
    touchIsInBounds_.reset();
    releaseTouch();
}

void QBButton::releaseTouch() {
    // Clearing the identifier first makes a repeated call do nothing, such as one from a release
    // callback that removes the button.
    if (!std::exchange(touchID_, std::nullopt)) return;
    stage().releaseFocus(*this);
    QBBackKeyListeners::unlock(*this);
}

void QBButton::showLook(bool isPressed, const TouchEvent& event) {
    const ButtonGraphics& looks = config.graphics;
    const ButtonCallback& change = isPressed ? looks.pressing : looks.releasing;
    const ButtonCallback& steady = isPressed ? looks.pressed : looks.released;
    (change ? change : steady)(*button_, event);
}

bool QBButton::tellEvent(const TouchEvent& event) {
    return !config.action.onEvent || config.action.onEvent(*button_, event);
}

}  // namespace qb

/*
 * Turns touches into presses, drags and releases of a push button. A touch that begins on the
 * button is noted and given the focus; its later phases change the look and run the callbacks
 * until it ends. The focus that the touch had before is remembered, so that it can go back once
 * the finger leaves.
 */
#include "engine/time/Tween.hpp"
#include "qbkitlibrary/ui/buttons/ButtonFace.hpp"
#include "qbkitlibrary/ui/buttons/PushButton.hpp"

namespace qb {

void PushButton::manageButtonTouch(ButtonEvent event) {
    if (!isEnabled()) return;
    const DisplayObject* shape = face_ ? face_->touchBounds() : nullptr;
    // The event is a copy, so setting this and the phase below leaves the sender's event alone.
    event.withinBounds = (shape ? shape : this)->contentBounds().contains(event.position());

    if (event.phase == TouchPhase::began) {
        press(event);
    } else if (heldTouch_ == event.id) {
        event.isOver() ? release(event) : follow(event);
    }

    if (params_.onPress || params_.onRelease) return;
    // `onEvent` hears a finger lifted outside the button as a cancelled touch, so an ended one
    // means a press.
    if (event.phase == TouchPhase::ended && !event.withinBounds) event.phase = TouchPhase::cancelled;
    params_.onEvent(event);
}

void PushButton::press(const ButtonEvent& event) {
    // Has to be read before the button takes the focus itself.
    earlierHolder_ = stage().focusOf(event.id);
    showPress(true);
    if (!params_.onEvent) params_.onPress(event);
    // The callback may have removed the button, which then must not take the focus.
    if (isRemoved()) return;
    heldTouch_ = event.id;
    stage().setFocus(this, event.id);
}

void PushButton::follow(const ButtonEvent& event) {
    // The look changes only when the finger crosses the edge, not at each move.
    if (event.withinBounds != isPressed_) showPress(event.withinBounds);
    if (!params_.onEvent) params_.onDrag(event);
    // With no earlier holder the button keeps the touch, and a finger that comes back presses it
    // again.
    if (event.withinBounds || !earlierHolder_) return;
    // The callback may have given the touch to somebody else.
    const DisplayObject* holder = stage().focusOf(event.id);
    // Emptying the field hands the touch back once, not again at each further move.
    if (!holder || holder == this) stage().setFocus(std::exchange(earlierHolder_, nullptr), event.id);
}

void PushButton::release(const ButtonEvent& event) {
    // A cancelled touch is no press: a suspension, or a list that took the touch over as a drag, cancels it.
    const bool isPress = event.phase == TouchPhase::ended && event.withinBounds;
    if (isPress && !params_.onEvent) params_.onRelease(event);
    showPress(false);
    heldTouch_.reset();
    stage().releaseFocus(*this);
}

void PushButton::loseFocus() {
    // Without a label the button has never listened, so there is no press to end.
    if (!label_) return;
    showPress(false);
    heldTouch_.reset();
    stage().releaseFocus(*this);
    const auto* theme = findModule<ButtonTheme>();
    if (theme && theme->alphaFade && params_.style.shape) fadeLabel(1);
}

// `onEvent` stays, and hears the touches from now on if one of the others had kept it silent.
void PushButton::removeTouchListeners() { params_.onPress = params_.onDrag = params_.onRelease = {}; }

void PushButton::showPress(bool isPressed) {
    setState(isPressed);
    if (const auto* theme = findModule<ButtonTheme>(); theme && theme->isSeven) fadeLabel(isPressed ? 0.5 : 1);
}

void PushButton::fadeLabel(double toAlpha) {
    // Otherwise a fade still running would pull the alpha towards its own end.
    cancelTweensOf(*label_);
    tweenTo(*this, label_, {.alpha = toAlpha, .time = 50ms});
}

void releaseFocusOutside(const ButtonEvent& event) {
    // Used as `onDrag`, this leaves the touch without a holder, and `follow` then gives it to the
    // earlier one if there was any.
    if (!event.withinBounds) stage().releaseFocus(event.id);
}

}  // namespace qb

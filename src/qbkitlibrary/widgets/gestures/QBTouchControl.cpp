/*
 * Turns the touches on a group into one stream of control events on the runtime, whatever the
 * number of fingers. The fingers that are down form a stack whose last entry is followed; the
 * first to land takes the focus, and the last to lift gives it back.
 */
#include "qbkitlibrary/widgets/gestures/QBTouchControl.hpp"

namespace qb {

QBTouchControl::~QBTouchControl() {
    // The control may outlive the runtime, and the stage is needed just to give back a focus that
    // fingers still hold.
    if (!touches_.empty() && hasRuntime()) removeFocus();
}

void QBTouchControl::activate() {
    if (listener_ || !group_) return;
    listener_ = group_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
}

void QBTouchControl::deactivate() {
    listener_.remove();
    removeFocus();
    touches_.clear();
    runtime().dispatchEvent(TouchControlEvent{.phase = TouchPhase::ended, .position = position_});
}

void QBTouchControl::removeFocus() {
    if (group_) stage().releaseFocus(*group_);
}

TouchListener QBTouchControl::touchOverrideListenerClosure() {
    // The closure may outlive the control, so it holds a weak reference and then answers false.
    return [control = Weak(this)](const TouchEvent& event) {
        return control && control->onTouchOverride && control->onTouchOverride(*control, event);
    };
}

void QBTouchControl::onTouch(const TouchEvent& event) {
    if (event.isOver()) return lift(event);
    if (event.phase == TouchPhase::moved) {
        if (!touches_.empty() && touches_.back().id == event.id) announce(event);
        return;
    }
    touches_.push_back(event);
    position_ = event.position();
    // A further finger takes over the position at once, but raises no event until it moves.
    if (touches_.size() > 1) return;
    setFocus();
    announce(event);
}

void QBTouchControl::lift(const TouchEvent& event) {
    // This has to be read before the erasure, which may change the last entry.
    const bool wasFollowed = !touches_.empty() && touches_.back().id == event.id;
    std::erase_if(touches_, [&](const TouchEvent& touch) { return touch.id == event.id; });
    if (touches_.empty()) {
        removeFocus();
        announce(event);
    } else if (wasFollowed) {
        // The stack keeps the events of landing, so the position returns to where the remaining
        // finger came down, not to its latest move.
        position_ = touches_.back().position();
    }
}

void QBTouchControl::announce(const TouchEvent& event) {
    position_ = event.position();
    runtime().dispatchEvent(TouchControlEvent{event.phase, position_, event});
}

}  // namespace qb

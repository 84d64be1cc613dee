/*
 * Routes touches and taps to a focus holder or through hit tests, and falls back to the runtime's
 * listeners when no object handles them. Hits on the native layer are tried before those on the
 * stage. Removed objects are parked in `leaving_` and let go in `endFrame`.
 */
#include "engine/display/Stage.hpp"

#include "engine/Runtime.hpp"

namespace engine {
namespace {

DisplayObject* unlessRemoved(const Weak<DisplayObject>& object) {
    return object && !object->isRemoved() ? object.get() : nullptr;
}

template <class Event>
bool offerTo(DisplayObject& object, Event event) {
    // The event is a copy, so setting its target does not affect the next object that it is
    // offered to.
    event.target = &object;
    // An earlier listener may have removed an object that was already among the hits.
    return !object.isRemoved() && object.raiseEvent(event);
}

}  // namespace

Stage& stage() { return runtime().stage(); }

void Stage::releaseFocus(const DisplayObject& object) {
    if (focus_.get() == &object) releaseFocus();
    std::erase_if(focusById_, [&](const auto& entry) { return entry.second.get() == &object; });
}

DisplayObject* Stage::focusOf(TouchId id) const {
    const auto own = focusById_.find(id);
    DisplayObject* holder = own == focusById_.end() ? nullptr : unlessRemoved(own->second);
    // When the touch's own holder has been removed or is gone, the focus for all touches takes
    // over.
    return holder ? holder : unlessRemoved(focus_);
}

template <class Event>
void Stage::deliverByHitTest(Event event) {
    for (const auto& hits : {nativeLayer_->hitsAt({event.x, event.y}), hitsAt({event.x, event.y})}) {
        for (const auto& object : hits) {
            if (offerTo(*object, event)) return;
        }
    }
    runtime().raiseEvent(event);
}

void Stage::deliver(const TouchEvent& event) {
    DisplayObject* holder = focusOf(event.id);
    // A focus taken for all touches must not keep a new finger from a dialogue of the system.
    const bool yieldsToSystem = holder && holder == focus_.get() && !nativeLayer_->hitsAt(event.position()).empty();
    if (!holder || yieldsToSystem) {
        deliverByHitTest(event);
    } else if (!offerTo(*holder->shared_from_this(), event)) {
        runtime().raiseEvent(event);
    }
    // Released after delivery, so that the holder still receives the event that ends the touch.
    if (event.isOver()) releaseFocus(event.id);
}

void Stage::deliver(const TapEvent& event) { deliverByHitTest(event); }

void Stage::endFrame() {
    // Destructors may remove further objects.
    while (!leaving_.empty()) {
        // The list is emptied first, so objects added by a destructor go into a fresh one, which
        // the outer loop then handles.
        for (const auto& object : std::exchange(leaving_, {})) {
            // An object that is back on the display by now keeps its listeners.
            if (object->isRemoved()) object->removeAllEventListeners();
        }
    }
}

}  // namespace engine

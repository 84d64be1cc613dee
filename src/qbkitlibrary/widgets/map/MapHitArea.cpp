/*
 * Translates the fingers on a map into pan, fling and zoom callbacks. The latest position of each
 * finger is kept by touch id: one finger pans, two or more zoom by the distance between the first
 * two on record. Landing stops the map's momentum, and lifting the last finger of a short drag
 * hands over a velocity for a fling.
 */
#include "qbkitlibrary/widgets/map/MapHitArea.hpp"

#include "qbkitlibrary/widgets/map/MapMomentum.hpp"

namespace qb {
namespace {

constexpr Millis flingWindow = 250ms;
constexpr double zoomSensitivity = 1.1;
constexpr double zoomSpeed = 1.05;

}  // namespace

MapHitArea::MapHitArea(const Bounds& window, MapGestures gestures) : TouchArea(window), gestures_(std::move(gestures)) {
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        // Answering false leaves the touch to other listeners.
        if (!isListening()) return false;
        if (event.isOver()) {
            lift(event);
        } else if (touches_.contains(event.id)) {
            follow(event);
        } else {
            // This also takes in a finger that is first noticed while moving.
            take(event);
        }
        return true;
    });
}

void MapHitArea::reset() {
    touches_.clear();
    stage().releaseFocus(*this);
}

void MapHitArea::take(const TouchEvent& event) {
    require<MapMomentum>().stopMovementWithSpeed();
    // The finger's own focus takes it from a button on the map; the general one brings further fingers here.
    stage().setFocus(this, event.id);
    stage().setFocus(this);
    touches_[event.id] = event.position();
    start_ = {event.position(), event.time};
    // A new finger may change which distance is measured, so the next move sets a fresh reference.
    pinchReference_.reset();
}

void MapHitArea::follow(const TouchEvent& event) {
    // The new position is stored before the zoom is worked out, which reads it from the map.
    const Point previous = std::exchange(touches_[event.id], event.position());
    if (numTouches() > 1) return zoomControl();
    require<MapMomentum>().stopMovementWithSpeed();
    if (!start_) start_ = {event.position(), event.time};
    gestures_.pan(event.position() - previous);
}

void MapHitArea::lift(const TouchEvent& event) {
    // The end of a finger that is not on record, for instance after `reset`, does nothing.
    if (!touches_.erase(event.id)) return;
    if (event.phase == TouchPhase::ended && gestures_.handOnEnd) gestures_.handOnEnd(event);
    pinchReference_.reset();
    // After a pinch the start may be the other finger's, so the one that stays begins a drag of its own.
    const auto start = std::exchange(start_, std::nullopt);
    if (!touches_.empty()) return;
    reset();
    if (event.phase != TouchPhase::ended || !start) return;
    const Millis duration = event.time - start->time;
    // A duration of zero would divide by zero. A drag of 30 units in 100 ms flings at 0.3 units a
    // millisecond.
    if (duration > 0ms && !hasReached(duration, flingWindow)) {
        gestures_.fling((event.position() - start->position) * (1 / duration.count()));
    }
}

void MapHitArea::zoomControl() {
    const Point span = touches_.begin()->second - std::next(touches_.begin())->second;
    // Squared distances are compared, so a factor of 1.1 is about 5% of the distance itself: from
    // 100 units apart, the fingers must pass roughly 105 or 95.
    const double spread = span.x * span.x + span.y * span.y;
    // The first move of a pinch finds no reference and compares the spread with itself, so it
    // never zooms.
    const double reference = pinchReference_.value_or(spread);
    const bool widens = reference * zoomSensitivity < spread;
    const bool narrows = spread * zoomSensitivity < reference;
    // The reference moves only when a zoom step is made, so slow movement adds up until it is
    // enough.
    pinchReference_ = widens || narrows ? spread : reference;
    // Each step scales by 1.05 or by 0.95.
    if (widens || narrows) gestures_.zoom(widens ? zoomSpeed : 2 - zoomSpeed);
}

}  // namespace qb

#include "qbkitlibrary/widgets/map/MapOverlay.hpp"

#include <algorithm>

namespace qb {

MapOverlay::MapOverlay(const Bounds& window, const Bounds& contentArea, MapHitArea& hitArea)
    : TouchArea(window), hitArea_(hitArea), contentArea_(contentArea) {
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

void MapOverlay::countEnd(const TouchEvent& event) {
    touches_ = std::max(0, touches_ - 1);
    if (firstTouch_ && firstTouch_->id == event.id) firstTouch_.reset();
}

void MapOverlay::reset() {
    touches_ = 0;
    firstTouch_.reset();
}

bool MapOverlay::onTouch(const TouchEvent& event) {
    if (stage().focusOf(event.id) == this) {
        // A button has given back a finger that left it: the event goes its ordinary way, through the overlay to
        // what lies beneath.
        stage().releaseFocus(event.id);
        stage().deliver(event);
        return true;
    }
    return applyRules(event);
}

bool MapOverlay::applyRules(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) forgetLiftedFirstTouch();
    if (touches_ >= 2 && event.phase != TouchPhase::ended) {
        hitArea_.dispatchTouch(event);
        return true;
    }

    switch (event.phase) {
        case TouchPhase::began:
            if (touches_ == 1) {
                // A second finger makes a pinch of whatever the first one does.
                touches_ = 2;
                if (hitArea_.numTouches() == 0 && firstTouch_) handOver(*firstTouch_);
                hitArea_.dispatchTouch(event);
                return true;
            }
            if (++touches_ == 1) firstTouch_ = event;
            // A push button that the finger leaves gives it back to the overlay.
            stage().setFocus(this, event.id);
            return false;
        case TouchPhase::ended:
            touches_ = std::max(0, touches_ - 1);
            if (touches_ == 0) firstTouch_.reset();
            return false;
        case TouchPhase::moved:
            if (isInEdgeBand(event.position())) {
                countEnd(event);
                return false;
            }
            if (touches_ == 0) {
                touches_ = 1;
                firstTouch_ = event;
            }
            hitArea_.dispatchTouch(event);
            return false;
        case TouchPhase::cancelled: return false;
    }
    return false;
}

void MapOverlay::handOver(const TouchEvent& first) {
    // Cancelled away from a button that keeps the finger, so that it does not take its lift for a release.
    if (DisplayObject* holder = stage().focusOf(first.id); holder && holder != this) {
        TouchEvent withdrawal = first.withPhase(TouchPhase::cancelled);
        withdrawal.x = holder->contentBounds().xMin - contentWidth();
        holder->dispatchTouch(withdrawal);
    }
    hitArea_.dispatchTouch(first);
}

void MapOverlay::forgetLiftedFirstTouch() {
    // A button keeps the end of a tap to itself, so that neither the overlay nor the runtime hears it; but a finger
    // loses its focus when it lifts.
    if (touches_ == 1 && firstTouch_ && !stage().focusOf(firstTouch_->id)) reset();
}

bool MapOverlay::isInEdgeBand(Point point) const {
    constexpr double edgeBand = 5;
    const Bounds& area = contentArea_;
    return point.x >= area.xMax - edgeBand || point.x <= area.xMin + edgeBand || point.y >= area.yMax - edgeBand ||
           point.y <= area.yMin + edgeBand;
}

}  // namespace qb

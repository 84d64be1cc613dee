#include "qbkitlibrary/widgets/map/MapOverlay.hpp"

#include <algorithm>

namespace qb {

MapOverlay::MapOverlay(const Bounds& window, MapHitArea& hitArea) : TouchArea(window), hitArea_(hitArea) {
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

bool MapOverlay::onTouch(const TouchEvent& event) {
    if (stage().focusOf(event.id) == this) {
        // No button keeps this finger: the event goes its ordinary way, through the overlay to what lies beneath.
        stage().releaseFocus(event.id);
        stage().deliver(event);
        return true;
    }
    if (!hitArea_.isListening()) return false;
    if (event.phase == TouchPhase::began) return begin(event);
    if (event.phase == TouchPhase::moved && !isInEdgeBand(event.position())) hitArea_.dispatchTouch(event);
    return false;
}

bool MapOverlay::begin(const TouchEvent& event) {
    // A finger loses its focus when it lifts, which tells of its end even when a button kept that to itself.
    const auto first = std::exchange(firstTouch_, std::nullopt);
    if (DisplayObject* holder = first ? stage().focusOf(first->id) : nullptr) {
        // Cancelled away from the button, so that it does not take this for a release.
        TouchEvent withdrawal = first->withPhase(TouchPhase::cancelled);
        withdrawal.x = holder->contentBounds().xMin - contentWidth();
        if (holder != this) holder->dispatchTouch(withdrawal);
        hitArea_.dispatchTouch(*first);
        return hitArea_.dispatchTouch(event);
    }
    firstTouch_ = event;
    // A push button gives a finger that leaves it back to whatever held it before.
    stage().setFocus(this, event.id);
    return false;
}

bool MapOverlay::isInEdgeBand(Point point) const {
    constexpr double edgeBand = 5;
    const Bounds area = contentBounds();
    return std::min({point.x - area.xMin, area.xMax - point.x, point.y - area.yMin, area.yMax - point.y}) <= edgeBand;
}

}  // namespace qb

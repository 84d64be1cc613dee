#include <cmath>

#include "qbkitlibrary/ui/lists/QBScrollList.hpp"
#include "qbkitlibrary/ui/lists/ScrollStrip.hpp"

namespace qb {
namespace {

constexpr Millis timeSensitivity = 500ms;  // The longest touch that counts as a flick.
constexpr double moveSensitivity = 10;     // How far a finger goes before its touch is a drag.
constexpr double friction = 0.9;
constexpr double minMoveSpeed = 0.2;
constexpr double glideDivisor = 50;  // From the finger's points a second to the glide's points a frame.

}  // namespace

// A touch counts as handled only once it is a drag, so that its beginning still reaches the items beneath.
bool ScrollList::onTouch(const TouchEvent& event) {
    // A further finger must not take a drag over: nothing would let it go, and the list would stay between two items.
    const bool isDragged = drag_ && drag_->moved && stage().focusOf(drag_->id) == &strip_->overlay();
    if (isDragged && drag_->id != event.id) return true;

    stage().setFocus(strip_->overlay(), event.id);
    if (event.phase == TouchPhase::began) {
        drag_ = Drag{.id = event.id, .beganAt = event.time, .finger = along(axis_, event.position())};
        glide_.remove();
        return false;
    }
    // An item that kept an earlier touch to itself leaves that touch's record behind.
    const bool beganHere = drag_ && drag_->id == event.id;
    if (!event.isOver()) {
        if (beganHere) followFinger(event);
        return beganHere && drag_->moved;
    }
    stage().releaseFocus(event.id);
    const Drag drag = beganHere ? *std::exchange(drag_, std::nullopt) : Drag{};
    if (drag.moved) {
        letGo(event, drag);
    } else if (DisplayObject* tapped = strip_->objectUnder(event.position())) {
        tapped->dispatchTouch(event);
    }
    return drag.moved;
}

void ScrollList::followFinger(const TouchEvent& event) {
    const double finger = along(axis_, event.position());
    const double delta = finger - drag_->finger;
    strip_->lazyLoad(delta);
    if (!drag_->moved && std::abs(delta) <= moveSensitivity) return;
    drag_->moved = true;
    drag_->finger = finger;
    snap_.cancel();

    const Bounds items = strip_->overlay().contentBounds();
    const bool meetsBorder = delta > 0 ? minBorder() && nearEdge(axis_, items) + delta >= *minBorder()
                                       : maxBorder() && farEdge(axis_, items) + delta <= *maxBorder();
    if (!meetsBorder) strip_->setPosition(strip_->position() + stepAlong(axis_, delta));
    dropFocus();
}

void ScrollList::letGo(const TouchEvent& event, const Drag& drag) {
    const double distance = along(axis_, event.position() - event.start());
    const Millis duration = event.time - drag.beganAt;
    if (disableFocus_) {
        // A whole drag can arrive within one tick.
        startMovementWithSpeed(distance / Seconds(std::max(duration, tickLength)).count() / glideDivisor);
        return;
    }
    const auto& items = strip_->items();
    if (items.empty()) return;
    const std::size_t closest = closestItem();
    if (duration < timeSensitivity && items[closest].object.get() == lastFocus_.get()) {
        if (distance < 0 && closest + 1 < items.size()) focusOnItem(*items[closest + 1].object, focusTime);
        if (distance >= 0 && closest > 0) focusOnItem(*items[closest - 1].object, focusTime);
    }
    if (!focusedItem_) lockOnClosestItem();
}

void ScrollList::startMovementWithSpeed(double speed) {
    glide_.remove();
    glide_ = runtime().addEventListener<EnterFrameEvent>(*this, [this, speed](const EnterFrameEvent&) mutable {
        if (isRemoved() || std::abs(speed) < minMoveSpeed) {
            glide_.remove();
            return;
        }
        const Point step = stepAlong(axis_, speed);
        speed *= friction;
        moveGroup(step.x, step.y);
    });
}

void ScrollList::moveGroup(double dx, double dy) {
    double move = along(axis_, Point{dx, dy});
    if (!disableFocus_ || move == 0) return;
    strip_->lazyLoadAll(move);
    const Bounds items = strip_->overlay().contentBounds();
    const double first = nearEdge(axis_, items);
    const double last = farEdge(axis_, items);
    if (minBorder() && maxBorder() && *minBorder() <= first && last <= *maxBorder()) {
        glide_.remove();
        return;
    }
    if (maxBorder()) move = std::max(move, *maxBorder() - last);
    if (minBorder()) move = std::min(move, *minBorder() - first);
    strip_->setPosition(strip_->position() + stepAlong(axis_, move));
}

}  // namespace qb

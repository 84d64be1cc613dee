/*
 * Implements the focus, alignment and border rules of a scrolling list. The items sit on a strip,
 * and scrolling means moving that strip while the list itself stays put. Focusing an item works
 * out where the strip must go, builds the items needed on the way and then moves it at once or
 * with a tween. Losing and gaining focus are told to the items through events, the loss first.
 */
#include "qbkitlibrary/ui/lists/QBScrollList.hpp"

#include <cmath>

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/lists/ScrollStrip.hpp"

namespace qb {

ScrollList::ScrollList(Axis axis, const ScrollListParams& params)
    : axis_(axis),
      center_{params.centerX, params.centerY},
      disableFocus_(params.disableFocus),
      left_(params.leftBorder),
      right_(params.rightBorder),
      top_(params.topBorder),
      bottom_(params.bottomBorder),
      strip_(emplace<ScrollStrip>(axis, params)) {
    strip_->overlay().addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
    strip_->setPosition(center_);
    if (!params.scrollMaskFile.empty()) {
        mask = newMask(params.scrollMaskFile);
        maskX = center_.x;
        maskY = center_.y;
    }
    const double halfScreen = along(axis_, screen().size()) / 2;
    // Items are built for half a screen on either side of the centre, before the first focus is
    // set.
    strip_->lazyLoadAll(halfScreen);
    strip_->lazyLoadAll(-halfScreen);
    focusOnItem(params.initialFocus);
}

void ScrollList::focusOnItem(int number, Millis time) { focusOnItem(strip_->itemNumber(number), time); }

void ScrollList::focusOnItem(const DisplayObject& item, Millis time) {
    // Focusing the focused item again sends no events and does not move the strip.
    if (focusedItem_.get() == &item) return;
    const auto* found = strip_->slotOf(&item);
    expect(found, "ERROR : QBScrollList : focusOnItem - the object is not an item of this list");
    // The slot is copied because building more items below may move the one that the pointer
    // refers to.
    const ScrollStrip::Slot slot = *found;
    dropFocus();

    // The strip position that puts the item in the centre: with the centre at 240 and the item at
    // 300, it is -60.
    Point target = center_ - slot.place;
    // The items that the move will uncover are built before it starts.
    strip_->lazyLoadAll(along(axis_, strip_->position() - target));
    // Only a free list respects its borders here; a snapping one centres even its first and last
    // items.
    if (disableFocus_) target = clampedToBorders(target);
    // An earlier snap would go on pulling the strip away from the new target, even after an
    // immediate move.
    snap_.cancel();
    if (time > 0ms) {
        snap_ = tweenTo(*this, strip_, {.x = target.x, .y = target.y, .time = time});
    } else {
        strip_->setPosition(target);
    }
    // The focus passes to the item at the start of the animation, not at its end, and is set
    // before the item hears of it.
    focusedItem_ = slot.object;
    tellFocus(*slot.object, FocusEvent::Phase::got);
}

std::optional<int> ScrollList::getFocusedIndex() const { return focusedItem_ ? indexOf(*focusedItem_) : std::nullopt; }

std::vector<Ref<DisplayObject>> ScrollList::getItems() const {
    std::vector<Ref<DisplayObject>> items;
    for (const auto& slot : strip_->items()) items.push_back(slot.object);
    return items;
}

std::optional<int> ScrollList::indexOf(const DisplayObject& item) const {
    const auto* slot = strip_->slotOf(&item);
    return slot ? std::optional(slot->index) : std::nullopt;
}

Group& ScrollList::itemsGroup() const { return *strip_; }

void ScrollList::alignWithMinBorder() {
    const Bounds items = strip_->overlay().contentBounds();
    // A border that is not given falls back to the items' own edge, so the shift on that axis is
    // zero.
    strip_->translate(left_.value_or(items.xMin) - items.xMin, top_.value_or(items.yMin) - items.yMin);
}

void ScrollList::alignWithMaxBorder() {
    const Bounds items = strip_->overlay().contentBounds();
    strip_->translate(right_.value_or(items.xMax) - items.xMax, bottom_.value_or(items.yMax) - items.yMax);
}

void ScrollList::tellFocus(DisplayObject& item, FocusEvent::Phase phase) {
    // An object that is no longer on the strip hears nothing.
    if (const auto* slot = strip_->slotOf(&item))
        item.dispatchEvent(FocusEvent{phase, &item, slot->index, slot->section});
}

void ScrollList::dropFocus() {
    if (!focusedItem_) return;
    // The focus is already empty when the item hears of the loss, and the item is remembered as
    // the last one focused.
    lastFocus_ = std::exchange(focusedItem_, nullptr);
    tellFocus(*lastFocus_, FocusEvent::Phase::lost);
}

Point ScrollList::clampedToBorders(Point target) const {
    const Bounds extent = strip_->extent();
    // The borders are given in screen coordinates and the target in the list's, so they are
    // converted first. An absent border becomes 0, but its axis is then not clamped.
    const Point first = contentToLocal({left_.value_or(0), top_.value_or(0)});
    const Point last = contentToLocal({right_.value_or(0), bottom_.value_or(0)});
    // Items that were built backwards from the initial one lie before the strip's origin.
    const auto clamped = [](double origin, double start, double length, double minBorder, double maxBorder) {
        const double overhang = std::min(start, 0.0);
        // With borders 0 and 320, start -100 and length 500, an origin of 200 gives 100, is cut to
        // 0 and returns as 100; an origin of -200 gives -300, is raised to -180 and returns as
        // -80. The near border is applied last, so items shorter than the space rest against it.
        return std::min(std::max(origin + overhang, maxBorder - length), minBorder) - overhang;
    };
    if (left_ && right_) target.x = clamped(target.x, extent.xMin, extent.width(), first.x, last.x);
    if (top_ && bottom_) target.y = clamped(target.y, extent.yMin, extent.height(), first.y, last.y);
    return target;
}

// A tie goes to the later item.
std::size_t ScrollList::closestItem() const {
    const auto& items = strip_->items();
    const auto distanceOf = [&](std::size_t position) {
        return std::abs(along(axis_, items[position].place + strip_->position() - center_));
    };
    // The walk stops at the first item that is farther away than the one before, which relies on
    // the items being in order along the axis. Distances of 120, 20 and 80 give position 1.
    std::size_t closest = 0;
    while (closest + 1 < items.size() && distanceOf(closest + 1) <= distanceOf(closest)) ++closest;
    return closest;
}

void ScrollList::lockOnClosestItem() {
    // The check is needed because closestItem() answers 0 even for an empty strip.
    if (!strip_->items().empty()) focusOnItem(*strip_->items()[closestItem()].object, focusTime);
}

}  // namespace qb

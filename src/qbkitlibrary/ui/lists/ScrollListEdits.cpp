/*
 * Adds and removes items of a list that is already built: the strip does layout and numbering,
 * while animation and focus are handled here. An animated removal takes two steps, since the item
 * leaves the strip only when its animation reports completion.
 */
#include <utility>

#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/ui/lists/QBScrollList.hpp"
#include "qbkitlibrary/ui/lists/ScrollStrip.hpp"

namespace qb {
namespace {

void defaultInsertAnimation(DisplayObject& item, std::function<void()> onComplete) {
    tweenFrom(item, item,
              {.xScale = 0, .yScale = 0, .time = ScrollStrip::shiftTime, .onComplete = std::move(onComplete)});
}

void defaultRemoveAnimation(DisplayObject& item, std::function<void()> onComplete) {
    tweenTo(item, item,
            {.xScale = 0, .yScale = 0, .time = ScrollStrip::shiftTime, .onComplete = std::move(onComplete)});
}

}  // namespace

void ScrollList::addItemToList(int index, int section, const Ref<DisplayObject>& item, bool animated,
                               const ItemAnimation& animation) {
    strip_->addItem(index, section, item, animated);
    if (animated) (animation ? animation : defaultInsertAnimation)(*item, [] {});
    if (!disableFocus_) focusOnItem(*item);
}

void ScrollList::removeItemFromList(int index, int section, bool animated, const ItemAnimation& animation) {
    const auto* slot = strip_->slotAt(index, section);
    if (!slot) return;
    const Ref<DisplayObject> item = slot->object;
    // Cleared before the animation starts, so that the list does not hold a leaving item as its
    // focus.
    if (focusedItem_.get() == item.get()) focusedItem_ = nullptr;
    if (!animated) {
        finishRemoval(*item, false);
        return;
    }
    (animation ? animation : defaultRemoveAnimation)(*item, [list = Weak(this), leaving = Weak(item)] {
        // List or item may be gone by the time the animation ends, and an item already removed is
        // not removed twice.
        if (list && leaving && !leaving->isRemoved()) list->finishRemoval(*leaving, true);
    });
}

void ScrollList::finishRemoval(const DisplayObject& item, bool animated) {
    const bool wasFollowed = strip_->removeItem(item, animated);
    if (animated && wasFollowed) {
        // The items behind the gap slide for shiftTime, so the list locks on only after they have
        // arrived.
        QBTimer::performWithDelay(*this, ScrollStrip::shiftTime, [this] { lockOnClosestItem(); });
    } else {
        lockOnClosestItem();
    }
}

}  // namespace qb

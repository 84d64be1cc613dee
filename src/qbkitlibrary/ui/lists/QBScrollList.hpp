#pragma once

#include <vector>

#include "engine/time/Tween.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"
#include "qbkitlibrary/ui/lists/ScrollListParams.hpp"

namespace qb {

class ScrollStrip;

/// A row or column of items that a finger drags. It snaps to one focused item or, with `disableFocus`, glides freely.
///
/// Items are built as they come near the screen, and are expected to be centred on their position. They hear a
/// `FocusEvent` when the focus comes and goes, and the last `TouchEvent` of a touch that did not become a drag.
class ScrollList : public Group {
public:
    /// Animates an item, and calls `onComplete` when it is done.
    using ItemAnimation = std::function<void(DisplayObject& item, std::function<void()> onComplete)>;

    /// The usual time of an animated focus.
    static constexpr Millis focusTime = 100ms;

    ScrollList(Axis axis, const ScrollListParams& params);

    /// Gives the item of that number, counted from 1 through all sections, the focus and centres it in that time.
    void focusOnItem(int number, Millis time = 0ms);
    /// The same for an item that has been built.
    void focusOnItem(const DisplayObject& item, Millis time = 0ms);
    /// The focused item; null during a drag.
    DisplayObject* getFocusedItem() const { return focusedItem_.get(); }
    /// The index of the focused item, if there is one.
    std::optional<int> getFocusedIndex() const;
    /// The items that have been built, in order.
    std::vector<Ref<DisplayObject>> getItems() const;
    /// The index of an item within its section, if it is one of this list.
    std::optional<int> indexOf(const DisplayObject& item) const;
    /// What moves when the list scrolls.
    Group& itemsGroup() const;

    /// Moves the items so that their first edges lie on the left and top borders, where those are given.
    void alignWithMinBorder();
    /// Moves the items so that their last edges lie on the right and bottom borders, where those are given.
    void alignWithMaxBorder();
    /// Scrolls a free list by that much, as far as its borders allow.
    void moveGroup(double dx, double dy);

    /// Inserts an item at that index. A lazy list first builds the items up to there, so change your own data after.
    void addItemToList(int index, int section, const Ref<DisplayObject>& item, bool animated = false,
                       const ItemAnimation& animation = {});
    void addItemToList(int index, const Ref<DisplayObject>& item, bool animated = false,
                       const ItemAnimation& animation = {}) {
        addItemToList(index, 1, item, animated, animation);
    }
    /// Removes the item at that index, if it has been built.
    void removeItemFromList(int index, int section, bool animated = false, const ItemAnimation& animation = {});
    void removeItemFromList(int index, bool animated = false, const ItemAnimation& animation = {}) {
        removeItemFromList(index, 1, animated, animation);
    }

private:
    struct Drag {
        TouchId id = 0;
        Millis beganAt{};
        double finger = 0;
        bool moved = false;
    };

    void tellFocus(DisplayObject& item, FocusEvent::Phase phase);
    void dropFocus();
    Point clampedToBorders(Point target) const;
    std::size_t closestItem() const;
    void lockOnClosestItem();
    void finishRemoval(const DisplayObject& item, bool animated);

    bool onTouch(const TouchEvent& event);
    void followFinger(const TouchEvent& event);
    void letGo(const TouchEvent& event, const Drag& drag);
    void startMovementWithSpeed(double speed);
    std::optional<double> minBorder() const { return axis_ == Axis::horizontal ? left_ : top_; }
    std::optional<double> maxBorder() const { return axis_ == Axis::horizontal ? right_ : bottom_; }

    Axis axis_;
    Point center_;
    bool disableFocus_;
    std::optional<double> left_, right_, top_, bottom_;
    Ref<ScrollStrip> strip_;
    Weak<DisplayObject> focusedItem_;
    Weak<DisplayObject> lastFocus_;
    std::optional<Drag> drag_;
    Tween snap_;
    Listener glide_;
};

namespace QBScrollList {

inline Ref<ScrollList> newHorizontalScrollList(const ScrollListParams& params) {
    return make<ScrollList>(Axis::horizontal, params);
}
inline Ref<ScrollList> newVerticalScrollList(const ScrollListParams& params) {
    return make<ScrollList>(Axis::vertical, params);
}

}  // namespace QBScrollList
}  // namespace qb

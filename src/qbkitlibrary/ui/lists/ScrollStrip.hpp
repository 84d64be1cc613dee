#pragma once

#include <deque>
#include <vector>

#include "engine/time/Tween.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"
#include "qbkitlibrary/ui/lists/ScrollListParams.hpp"

namespace qb {

/// The part of a scroll list that moves: builds the items and section headers, lays them out and keeps their numbers.
class ScrollStrip : public Group {
public:
    /// How long items take to make or close a gap.
    static constexpr Millis shiftTime = 250ms;

    /// An item or a header. Its place is where it belongs, even while it is still sliding there.
    struct Slot {
        Ref<DisplayObject> object;
        int index = 0;
        int section = 1;
        Size size;
        Point place;
        Tween slide;

        Bounds bounds() const { return Bounds::around(place, size); }
    };

    ScrollStrip(Axis axis, const ScrollListParams& params);

    /// The items that have been built, in order.
    const std::deque<Slot>& items() const { return items_; }
    /// The slot of an item, or null.
    const Slot* slotOf(const DisplayObject* item) const;
    /// The slot of a built item, or null.
    const Slot* slotAt(int index, int section) const;
    /// The item of that number, counted through all sections; the items up to it are built if need be.
    DisplayObject& itemNumber(int number);
    /// The first item, else the first header, that covers a point of the screen; or null.
    DisplayObject* objectUnder(Point point) const;

    /// Lies over everything that has been built, and takes the touches.
    DisplayObject& overlay() const;
    /// What has been built, in the strip's coordinates.
    Bounds extent() const { return overlay().localBounds(); }

    /// Builds one item that would be near the screen if the strip lay `delta` further back; false if there is none.
    bool lazyLoad(double delta);
    /// Builds all such items.
    void lazyLoadAll(double delta);

    /// Makes room for an item and renumbers those after it.
    void addItem(int index, int section, Ref<DisplayObject> item, bool animated);
    /// Removes an item and closes the gap; says whether any item followed it.
    bool removeItem(const DisplayObject& item, bool animated);

private:
    class Overlay;
    struct Header {
        Slot slot;
        double lead = 0;  // From its centre to where the items of its section begin.
    };

    void buildSections(const ScrollListParams& params);
    Slot measured(Ref<DisplayObject> object, int index, int section) const;
    void placeAfter(Slot& slot, double edge, Point line) const;
    void placeOver(Slot& slot, const Slot& other) const;
    void placeAtEnd(Slot& slot, std::size_t position) const;
    void settle(const Slot& slot);
    void append(int index, int section);
    void loadNext() { append(lowestItemLoaded_ + numItemsLoaded(), 1); }
    void loadPrevious();
    void loadAround(int number);
    void shiftFrom(std::size_t position, int section, int step, double length, bool animated);

    int numItemsLoaded() const { return static_cast<int>(items_.size()); }
    bool hasNext() const { return lowestItemLoaded_ + numItemsLoaded() <= targetNumItems_; }

    Axis axis_;
    double gap_;
    ItemCallback itemCallback_;
    int lowestItemLoaded_ = 1;
    int targetNumItems_;
    std::deque<Slot> items_;
    std::vector<Header> headers_;
    Ref<Group> itemGroup_;
    Ref<Group> headerGroup_;
    Ref<Overlay> overlay_;
};

}  // namespace qb

/*
 * Builds items through the callback, lays them end to end along one axis and keeps their numbers
 * right as items come and go. Layout is worked out from the places stored in the slots, not from
 * the objects, which may still be sliding. A new item is measured, placed, put into its group and
 * settled before its slot enters items_. Without sections, items_ is an unbroken run of numbers
 * from lowestItemLoaded_, which loading extends at either end.
 */
#include "qbkitlibrary/ui/lists/ScrollStrip.hpp"

#include <algorithm>
#include <tuple>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb {
namespace {

// How far beyond the edge of the screen items are built.
constexpr double lazyMargin = 100;

}  // namespace

// Draws nothing, but its bounds are the union of all slots taken in, so a touch in a gap between
// items lands on it too.
class ScrollStrip::Overlay : public DisplayObject {
public:
    Overlay() { isHitTestable = true; }

    // The first bounds replace the empty area; uniting them with a zero box would stretch the area
    // to the origin.
    void takeIn(const Bounds& bounds) { area_ = area_ ? area_->united(bounds) : bounds; }
    void clear() { area_.reset(); }

    Bounds localBounds() const override { return area_.value_or(Bounds{}); }
    void draw(DrawContext&) const override {}

private:
    Point anchorPoint() const override { return {}; }

    std::optional<Bounds> area_;
};

// Members initialise in the order of their declaration, so the overlay is added after both groups,
// and all three exist before the body builds the first item.
ScrollStrip::ScrollStrip(Axis axis, const ScrollListParams& params)
    : axis_(axis),
      gap_(along(axis, Point{params.xOffset, params.yOffset})),
      itemCallback_(params.itemCallback),
      targetNumItems_(params.numItems),
      itemGroup_(emplace<Group>()),
      headerGroup_(emplace<Group>()),
      overlay_(emplace<Overlay>()) {
    expect(itemCallback_, "Error: missing input arguments!");
    if (!params.disableLazy) {
        expect(params.initialFocus >= 1 && params.initialFocus <= targetNumItems_, " Index out of bounds");
        lowestItemLoaded_ = params.initialFocus;
        // The initial item is built in any case, then more until one passes the screen's edge.
        // With a right edge of 320, items 100 long and a gap of 10, they span 10 to 110, 120 to
        // 220 and 230 to 330, so three are built.
        do {
            loadNext();
        } while (hasNext() && extent().xMax <= screen().screenRight && extent().yMax <= screen().screenBottom);
    } else if (params.sectionHeaderCallback && params.sectionSizeCallback) {
        buildSections(params);
    } else {
        while (hasNext()) loadNext();
    }
}

const ScrollStrip::Slot* ScrollStrip::slotOf(const DisplayObject* item) const {
    const auto found = std::ranges::find_if(items_, [&](const Slot& slot) { return slot.object.get() == item; });
    return found == items_.end() ? nullptr : &*found;
}

const ScrollStrip::Slot* ScrollStrip::slotAt(int index, int section) const {
    const auto found =
        std::ranges::find_if(items_, [&](const Slot& slot) { return slot.index == index && slot.section == section; });
    return found == items_.end() ? nullptr : &*found;
}

DisplayObject& ScrollStrip::itemNumber(int number) {
    expect(number >= 1 && number <= targetNumItems_, " Index out of bounds");
    loadAround(number);
    // The run need not begin at 1: with lowestItemLoaded_ at 4, number 6 is items_[2].
    return *items_[static_cast<std::size_t>(number - lowestItemLoaded_)].object;
}

DisplayObject* ScrollStrip::objectUnder(Point point) const {
    for (const auto& group : {itemGroup_, headerGroup_}) {
        for (const auto& object : group->children()) {
            if (object->contentBounds().contains(point)) return object.get();
        }
    }
    return nullptr;
}

DisplayObject& ScrollStrip::overlay() const { return *overlay_; }

bool ScrollStrip::lazyLoad(double delta) {
    if (delta == 0) return false;
    const Bounds built = overlay_->contentBounds();
    const Bounds visible = screen().bounds();
    // The far end has precedence; an item before the first is considered only when none is due
    // here.
    if (hasNext() && farEdge(axis_, built) - delta < farEdge(axis_, visible) + lazyMargin) {
        loadNext();
        return true;
    }
    if (lowestItemLoaded_ > 1 && nearEdge(axis_, built) - delta > nearEdge(axis_, visible) - lazyMargin) {
        loadPrevious();
        return true;
    }
    return false;
}

// Ends because each round either uses up an item still to come or lowers lowestItemLoaded_ towards
// 1.
void ScrollStrip::lazyLoadAll(double delta) {
    while (lazyLoad(delta)) continue;
}

void ScrollStrip::addItem(int index, int section, Ref<DisplayObject> item, bool animated) {
    loadAround(index);
    // Compares the section first, then the index. Inserting at index 3 among items 1 to 5 finds
    // the old 3 at position 2; the new item takes number 3 and the old 3, 4 and 5 become 4, 5 and
    // 6. An index beyond the end finds nothing, and the item is appended with the next free
    // number.
    const auto follower = std::ranges::find_if(
        items_, [&](const Slot& slot) { return std::tie(slot.section, slot.index) >= std::tie(section, index); });
    const auto position = static_cast<std::size_t>(follower - items_.begin());
    const bool continuesSection = position > 0 && items_[position - 1].section == section;

    Slot slot =
        measured(std::move(item), continuesSection ? items_[position - 1].index + 1 : lowestItemLoaded_, section);
    // The new item takes over the follower's leading edge, and shiftFrom then moves the follower
    // out of the way. Without a follower in its own section it goes to that section's end.
    if (follower != items_.end() && follower->section == section) {
        placeOver(slot, *follower);
    } else {
        placeAtEnd(slot, position);
    }
    itemGroup_->insert(static_cast<int>(position) + 1, slot.object);
    settle(slot);
    // The iterator still holds here, because items_ has not changed since the search.
    items_.insert(follower, slot);
    shiftFrom(position + 1, section, 1, along(axis_, slot.size), animated);
}

bool ScrollStrip::removeItem(const DisplayObject& item, bool animated) {
    const auto found = std::ranges::find_if(items_, [&](const Slot& slot) { return slot.object.get() == &item; });
    if (found == items_.end()) return false;
    // A copy, since the object, section and size are needed after the slot is erased.
    const Slot leaving = *found;
    const auto position = static_cast<std::size_t>(found - items_.begin());
    items_.erase(found);
    leaving.object->removeSelf();
    shiftFrom(position, leaving.section, -1, along(axis_, leaving.size), animated);
    return position < items_.size();
}

void ScrollStrip::buildSections(const ScrollListParams& params) {
    double end = 0;
    for (int section = 1; section <= params.numItems; ++section) {
        Slot header = measured(params.sectionHeaderCallback(section), 0, section);
        const double length = along(axis_, header.size);
        header.place = stepAlong(axis_, end + length / 2 + params.headerPreviousOffSet);
        end += length + params.headerNextOffSet;
        headerGroup_->insert(header.object);
        settle(header);
        // With end at 0, a header 40 long and offsets of 5 before and 10 after, the centre is at
        // 25, end becomes 50 and the lead is 25. The offset before moves the header alone, not the
        // items.
        headers_.push_back({header, end - along(axis_, header.place)});

        for (int index = 1, count = params.sectionSizeCallback(section); index <= count; ++index) {
            append(index, section);
            end = farEdge(axis_, items_.back().bounds());
        }
    }
    // numItems counted sections; from here on the target counts items, so hasNext() is false and
    // lazy loading adds nothing.
    targetNumItems_ = numItemsLoaded();
}

// An object is measured before it is inserted, so that scaling the list does not change the layout of later items.
ScrollStrip::Slot ScrollStrip::measured(Ref<DisplayObject> object, int index, int section) const {
    expect(object, "ERROR : QBScrollList : no object was built for index {} of section {}", index, section);
    const Size size = object->contentBounds().size();
    return {.object = std::move(object), .index = index, .section = section, .size = size};
}

// One gap beyond `edge`, on the centre line through `line`.
void ScrollStrip::placeAfter(Slot& slot, double edge, Point line) const {
    // Taking off the line's own share replaces its coordinate along the axis and keeps the one
    // across: edge 110, gap 10 and length 100 give a centre at 170.
    slot.place = line + stepAlong(axis_, edge + gap_ + along(axis_, slot.size) / 2 - along(axis_, line));
}

// With the leading edges of the two in line.
void ScrollStrip::placeOver(Slot& slot, const Slot& other) const {
    slot.place = other.bounds().at({0, 0}) + Point{slot.size.width, slot.size.height} * 0.5;
}

// After whatever its section holds before that position.
void ScrollStrip::placeAtEnd(Slot& slot, std::size_t position) const {
    const Slot* last = position > 0 ? &items_[position - 1] : nullptr;
    const auto header = std::ranges::find(headers_, slot.section, [](const Header& each) { return each.slot.section; });
    // The header counts only for the first item of its section; later ones follow the item before
    // them.
    if (header != headers_.end() && !(last && last->section == slot.section)) {
        placeAfter(slot, along(axis_, header->slot.place) + header->lead, {});
    } else if (last) {
        placeAfter(slot, farEdge(axis_, last->bounds()), last->place);
    } else {
        placeAfter(slot, 0, {});
    }
}

void ScrollStrip::settle(const Slot& slot) {
    slot.object->setPosition(slot.place);
    overlay_->takeIn(slot.bounds());
}

void ScrollStrip::append(int index, int section) {
    Slot slot = measured(itemCallback_(index, section), index, section);
    placeAtEnd(slot, items_.size());
    itemGroup_->insert(slot.object);
    settle(slot);
    items_.push_back(std::move(slot));
}

void ScrollStrip::loadPrevious() {
    const int index = lowestItemLoaded_ - 1;
    Slot slot = measured(itemCallback_(index, 1), index, 1);
    if (!items_.empty()) placeOver(slot, items_.front());
    // From the front item's leading edge, back by its own length and a gap: if the front begins at
    // 230, an item 100 long with a gap of 10 spans 120 to 220.
    slot.place = slot.place - stepAlong(axis_, along(axis_, slot.size) + gap_);
    itemGroup_->insert(1, slot.object);
    settle(slot);
    items_.push_front(std::move(slot));
    lowestItemLoaded_ = index;
}

// Stops at the target and at 1, so a number out of range loads as far as items go.
void ScrollStrip::loadAround(int number) {
    while (hasNext() && number >= lowestItemLoaded_ + numItemsLoaded()) loadNext();
    while (lowestItemLoaded_ > std::max(number, 1)) loadPrevious();
}

// Moves what lies from that position on by one item of that length, forwards for a step of 1 and back for -1.
void ScrollStrip::shiftFrom(std::size_t position, int section, int step, double length, bool animated) {
    const auto shift = [&](Slot& slot) {
        slot.place = slot.place + stepAlong(axis_, step * (length + gap_));
        // An earlier slide would still carry the object to its old place.
        slot.slide.cancel();
        if (animated) {
            slot.slide = tweenTo(*this, slot.object, {.x = slot.place.x, .y = slot.place.y, .time = shiftTime});
        } else {
            slot.object->setPosition(slot.place);
        }
    };
    // items_ has already grown or shrunk by one, and the target must follow or hasNext() would be
    // off by one.
    targetNumItems_ += step;
    // A union cannot shrink, so the area is gathered afresh from every slot.
    overlay_->clear();
    for (std::size_t each = 0; each < items_.size(); ++each) {
        Slot& slot = items_[each];
        if (each >= position) shift(slot);
        // Everything behind the position moves, but numbers start anew in each section, so only
        // this section's change.
        if (each >= position && slot.section == section) slot.index += step;
        overlay_->takeIn(slot.bounds());
    }
    for (Header& header : headers_) {
        if (header.slot.section > section) shift(header.slot);
        overlay_->takeIn(header.slot.bounds());
    }
}

}  // namespace qb

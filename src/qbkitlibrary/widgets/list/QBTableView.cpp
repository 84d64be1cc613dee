/*
 * Lays out a list's entries once and then scrolls them with a small ring of row objects. Layout
 * gives every item and header a fixed top; each change of offset refills the rows that have left
 * the window and moves the headers. Touches and frame steps go through state shared by all lists
 * and act on the current one. A finger first drags the rows while frames measure its speed;
 * lifting it swaps the measuring step for a glide, which ends at rest or in a tween back into
 * range.
 */
#include "qbkitlibrary/widgets/list/QBTableView.hpp"

#include <algorithm>
#include <cmath>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb {
namespace {

// Applied once a frame, whatever the frame's length: a glide of 1 unit a millisecond falls below
// the rest speed after 44 frames.
constexpr double listFriction = 0.9;
constexpr double listRestSpeed = 0.01;

}  // namespace

LegacyList::LegacyList(const LegacyListParams& params)
    : top_(params.top),
      bottom_(params.bottom),
      rowSize_(params.row.rowSize),
      viewSize_(std::max(0.0, screen().screenHeight - top_ - bottom_)),
      listItems_(emplace<Group>()) {
    // `createRender` divides by the row size.
    expect(rowSize_ > 0, "ERROR : QBTableView : newList - rowSize must be above 0");
    require<LegacyLists>().current = this;
    y = top_;
    // The rows are filled from the entries, so the layout has to come first.
    layOutEntries(params);
    createRender(params.row);
}

void LegacyList::scrollTo(double offset, Millis time) {
    halt();
    // With 1000 units of content in a view of 412 the lowest offset is -588. Content shorter than
    // the view gives 0, which also keeps the bounds of `clamp` in order.
    const double end = std::min(0.0, std::ceil(viewSize_ - contentSize_));
    tween_ = tweenTo(*this, listItems_,
                     {.y = std::clamp(offset, end, 0.0),
                      .time = time,
                      .easing = Easing::outQuad,
                      .onUpdate = [this](double) { updateRender(); },
                      .onComplete = [this] { updateRender(); }});
}

void LegacyList::cleanUp() {
    halt();
    require<LegacyLists>().finger.reset();
    removeChildren();
    rows_.clear();
}

void LegacyList::onRemoved() {
    const auto* lists = findModule<LegacyLists>();
    // Velocity and frame listener are shared, so an older list that is removed must not stop the
    // one at work.
    if (lists && lists->current.get() == this) halt();
}

void LegacyList::layOutEntries(const LegacyListParams& params) {
    const auto addItem = [&](std::size_t item) {
        // The index is taken before the entry is appended, so it is the entry's own.
        itemRows_.push_back(itemData_.size());
        itemData_.push_back({params.data[item].text, LegacyListEntry::Type::data, item, contentSize_});
        contentSize_ += rowSize_;
    };
    if (!params.cat) {
        for (std::size_t item = 0; item < params.data.size(); ++item) addItem(item);
        return;
    }

    std::vector<std::string> order = params.order;
    std::map<std::string, std::vector<std::size_t>> members;
    // Empty groups for the categories in `order` keep them from counting as new below. With
    // `order` {B} and items in A, B, A, the headers come out as B, A.
    for (const std::string& category : order) members.try_emplace(category);
    for (std::size_t item = 0; item < params.data.size(); ++item) {
        const auto [category, isNew] = members.try_emplace(params.data[item].category);
        if (isNew) order.push_back(category->first);
        category->second.push_back(item);
    }
    for (const std::string& category : order) {
        // Extraction uses a group up, so a category named twice in `order` appears once. One
        // without items still gets its header.
        const auto items = members.extract(category);
        if (!items) continue;
        itemData_.push_back({category, LegacyListEntry::Type::header, 0, contentSize_});
        contentSize_ += LegacyListHeaders::headerSize;
        std::ranges::for_each(items.mapped(), addItem);
    }
}

void LegacyList::createRender(const LegacyRowParams& look) {
    // A view of 412 with rows of 60 gets 7 + 2 = 9 row objects, or fewer if there are fewer items.
    const auto numRender = std::min(itemRows_.size(), static_cast<std::size_t>(std::ceil(viewSize_ / rowSize_)) + 2);
    for (std::size_t n = 0; n < numRender; ++n) {
        const auto row = listItems_->emplace<LegacyListItem>(look, itemData_[itemRows_[n]], idOfItem(n),
                                                             require<LegacyLists>().selection);
        row->y = topOfItem(n);
        row->addEventListener<TouchEvent>(*this, [](const TouchEvent& event) { followFinger(event); });
        rows_.push_back(row);
    }
    std::vector<LegacyListEntry> headers;
    std::ranges::copy_if(itemData_, std::back_inserter(headers),
                         [](const auto& entry) { return entry.typeData == LegacyListEntry::Type::header; });
    headers_ = listItems_->emplace<LegacyListHeaders>(std::move(headers), look);
    // A header drags the list like any row, and keeps a tap from the row that it may cover.
    headers_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) stage().setFocus(headers_, event.id);
        followFinger(event);
        return true;
    });
    updateRender();
}

void LegacyList::updateRender() {
    const double viewTop = -offset();
    const double viewBottom = viewTop + viewSize_;
    // The window moves on when its last row but one ends above the view's bottom, and back when
    // the item before it reaches into the view. While some item has no row there are at least two
    // rows, so `count - 2` cannot wrap.
    const std::size_t count = rows_.size();
    while (!showsLastRow() && topOfItem(firstItem_ + count - 2) + rowSize_ < viewBottom) ++firstItem_;
    while (!showsFirstRow() && topOfItem(firstItem_ - 1) + rowSize_ > viewTop) --firstItem_;

    for (std::size_t n = firstItem_; n < firstItem_ + count; ++n) {
        LegacyListItem& row = *rows_[n % count];
        // An item's slot depends on its index alone, so rows that stay in the window are left as
        // they are. With 9 rows, moving from item 0 to item 1 refills slot 0 with item 9 and
        // touches no other.
        if (row.id() == idOfItem(n)) continue;
        row.render(itemData_[itemRows_[n]], idOfItem(n));
        row.y = topOfItem(n);
    }
    headers_->moveCat(viewTop, viewBottom);
}

void LegacyList::followFinger(const TouchEvent& event) {
    LegacyLists& lists = require<LegacyLists>();
    LegacyList* list = lists.current.get();
    if (!list) return;
    if (event.phase == TouchPhase::began) {
        list->halt();
        lists.finger = event;
        lists.previousOffset = list->offset();
        lists.lastTime = event.time;
        eachFrame(&LegacyList::trackVelocity);
    } else if (!lists.finger || lists.finger->id != event.id) {
        return;
    } else if (event.isOver()) {
        lists.finger.reset();
        lists.lastTime = event.time;
        // The row's `onRelease` may have sent the list somewhere.
        if (!list->tween_ && !list->isRemoved()) eachFrame(&LegacyList::scrollList);
    } else {
        list->moveRows(event);
    }
}

void LegacyList::eachFrame(void (LegacyList::*step)(Millis elapsed)) {
    LegacyLists& lists = require<LegacyLists>();
    // There is one shared frame listener, so measuring and gliding can never run together.
    lists.frames.remove();
    lists.frames = runtime().addEventListener<EnterFrameEvent>(lists, [&lists, step](const EnterFrameEvent& frame) {
        const Millis elapsed = frame.time - std::exchange(lists.lastTime, frame.time);
        if (LegacyList* list = lists.current.get()) (list->*step)(elapsed);
    });
}

void LegacyList::moveRows(const TouchEvent& event) {
    const bool resists = (showsFirstRow() && offset() > top_) || (showsLastRow() && offset() < bottom_);
    // The exchange stores this event and yields the previous one, so the rows move by the finger's
    // latest step, or by half of it under resistance: 10 units become 5.
    listItems_->y += (event.y - std::exchange(require<LegacyLists>().finger, event)->y) * (resists ? 0.5 : 1);
    updateRender();
}

void LegacyList::trackVelocity(Millis elapsed) {
    LegacyLists& lists = require<LegacyLists>();
    const double travel = offset() - std::exchange(lists.previousOffset, offset());
    // Two frames with the same time would divide by zero, so the earlier speed stands. A travel of
    // 8 units in 16 ms gives 0.5.
    if (elapsed > 0ms) lists.velocity = travel / elapsed.count();
}

void LegacyList::scrollList(Millis elapsed) {
    double& velocity = require<LegacyLists>().velocity;
    // `halt` zeroes the velocity through this same reference. The rest of the step still runs, so
    // a list that comes to rest out of range is sent back.
    if (std::abs(velocity) < listRestSpeed) halt();
    velocity *= listFriction;
    listItems_->y = std::floor(offset() + velocity * elapsed.count());
    updateRender();

    // The glide may pass the end by half a row before it is turned round: with content of 1000, a
    // view of 412 and rows of 60 that is -618, from where `scrollTo` returns to -588.
    const double furthest = contentSize_ > viewSize_ ? viewSize_ - contentSize_ - rowSize_ / 2 : 0;
    if (offset() > 0 || offset() < furthest) scrollTo(offset());
}

void LegacyList::halt() {
    LegacyLists& lists = require<LegacyLists>();
    // This reaches whatever glide is under way, since velocity and frames are shared; the finger
    // stays on record.
    lists.velocity = 0;
    lists.frames.remove();
    tween_.cancel();
}

}  // namespace qb

#include "qbkitlibrary/widgets/list/QBTableView.hpp"

#include <algorithm>
#include <cmath>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb {
namespace {

constexpr double listFriction = 0.9;
constexpr double listRestSpeed = 0.01;

}  // namespace

LegacyList::LegacyList(const LegacyListParams& params)
    : top_(params.top),
      bottom_(params.bottom),
      rowSize_(params.row.rowSize),
      viewSize_(std::max(0.0, screen().screenHeight - top_ - bottom_)),
      listItems_(emplace<Group>()) {
    expect(rowSize_ > 0, "ERROR : QBTableView : newList - rowSize must be above 0");
    y = top_;
    layOutEntries(params);
    createRender(params.row);
}

void LegacyList::scrollTo(double offset, Millis time) {
    halt();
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
    finger_.reset();
    removeChildren();
    rows_.clear();
}

void LegacyList::layOutEntries(const LegacyListParams& params) {
    const auto addItem = [&](std::size_t item) {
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
    for (const std::string& category : order) members.try_emplace(category);
    for (std::size_t item = 0; item < params.data.size(); ++item) {
        const auto [category, isNew] = members.try_emplace(params.data[item].category);
        if (isNew) order.push_back(category->first);
        category->second.push_back(item);
    }
    for (const std::string& category : order) {
        const auto items = members.extract(category);
        if (!items) continue;
        itemData_.push_back({category, LegacyListEntry::Type::header, 0, contentSize_});
        contentSize_ += LegacyListHeaders::headerSize;
        std::ranges::for_each(items.mapped(), addItem);
    }
}

void LegacyList::createRender(const LegacyRowParams& look) {
    const auto numRender = std::min(itemRows_.size(), static_cast<std::size_t>(std::ceil(viewSize_ / rowSize_)) + 2);
    for (std::size_t n = 0; n < numRender; ++n) {
        const auto row = listItems_->emplace<LegacyListItem>(look, itemData_[itemRows_[n]], idOfItem(n), selection_);
        row->y = topOfItem(n);
        row->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { followFinger(event); });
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
    const std::size_t count = rows_.size();
    while (!showsLastRow() && topOfItem(firstItem_ + count - 2) + rowSize_ < viewBottom) ++firstItem_;
    while (!showsFirstRow() && topOfItem(firstItem_ - 1) + rowSize_ > viewTop) --firstItem_;

    for (std::size_t n = firstItem_; n < firstItem_ + count; ++n) {
        LegacyListItem& row = *rows_[n % count];
        if (row.id() == idOfItem(n)) continue;
        row.render(itemData_[itemRows_[n]], idOfItem(n));
        row.y = topOfItem(n);
    }
    headers_->moveCat(viewTop, viewBottom);
}

void LegacyList::followFinger(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        halt();
        finger_ = event;
        previousOffset_ = offset();
        eachFrame(&LegacyList::trackVelocity);
    } else if (!finger_ || finger_->id != event.id) {
        return;
    } else if (event.isOver()) {
        finger_.reset();
        // The row's `onRelease` may have sent the list somewhere.
        if (!tween_ && !isRemoved()) eachFrame(&LegacyList::scrollList);
    } else {
        const bool resists = (showsFirstRow() && offset() > top_) || (showsLastRow() && offset() < bottom_);
        listItems_->y += (event.y - std::exchange(finger_, event)->y) * (resists ? 0.5 : 1);
        updateRender();
    }
}

void LegacyList::eachFrame(void (LegacyList::*step)()) {
    frames_.remove();
    frames_ = runtime().addEventListener<EnterFrameEvent>(*this, [this, step](const auto&) { (this->*step)(); });
}

void LegacyList::trackVelocity() {
    velocity_ = (offset() - std::exchange(previousOffset_, offset())) / tickLength.count();
}

void LegacyList::scrollList() {
    if (std::abs(velocity_) < listRestSpeed) halt();
    velocity_ *= listFriction;
    listItems_->y = std::floor(offset() + velocity_ * tickLength.count());
    updateRender();

    const double furthest = contentSize_ > viewSize_ ? viewSize_ - contentSize_ - rowSize_ / 2 : 0;
    if (offset() > 0 || offset() < furthest) scrollTo(offset());
}

void LegacyList::halt() {
    velocity_ = 0;
    frames_.remove();
    tween_.cancel();
}

}  // namespace qb

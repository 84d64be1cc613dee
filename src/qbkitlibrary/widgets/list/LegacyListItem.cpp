/*
 * Implements a list row that can be refilled, with its tap handling and a highlight shared through
 * a selection object. A touch takes the focus and starts a timer; the highlight appears if the
 * finger stays still until it fires. Moving drops a highlight that is not kept, and lifting
 * decides whether the touch was a tap. The selection names an entry by id and parent group, so the
 * highlight can follow the entry to another row object.
 */
#include "qbkitlibrary/widgets/list/LegacyListItem.hpp"

#include <cmath>

#include "engine/display/Text.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {
namespace {

/// A press shows only after this long, so that the start of a drag does not flash.
constexpr Millis rowHighlightDelay = 101ms;
constexpr double rowTapReach = 10;

}  // namespace

Ref<DisplayObject> LegacyRowParams::newContent(const LegacyListEntry& entry, double textY) const {
    if (callback) return callback(entry);
    const auto label =
        QBText::newText({.label = entry.objectData, .font = std::string(engine::boldSystemFont), .size = 16});
    // The position is that of the label's centre, so half its width puts the left edge about 20
    // from the row's.
    label->setPosition({std::floor(label->width() / 2) + 20, textY});
    return label;
}

LegacyListItem::LegacyListItem(LegacyRowParams params, const LegacyListEntry& entry, int id,
                               Ref<LegacyListSelection> selection)
    : params_(std::move(params)), selection_(std::move(selection)) {
    const Bounds area{0, 0, screen().screenWidth, params_.rowSize};
    emplace<TouchArea>(area);
    if (params_.backgroundColor) emplace<Rect>(area)->setFillColor(*params_.backgroundColor);
    default_ = addBackground(params_.defaultFile);
    over_ = addBackground(params_.overFile);
    render(entry, id);
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return newListItemHandler(event); });
}

void LegacyListItem::render(const LegacyListEntry& entry, int id) {
    entry_ = entry;
    id_ = id;
    removeAndReset(content_);
    content_ = params_.newContent(entry);
    if (content_) insert(content_);
    // A refilled row must not keep the look of its former entry: it takes the highlight if its new
    // entry owns it, and otherwise shows the default background.
    selection_->id == id && selection_->rows == parent() ? showHighlight() : showOver(false);
}

Ref<DisplayObject> LegacyListItem::addBackground(const std::string& file) {
    if (file.empty()) return nullptr;
    const auto image = add(QBStyle::newImage({.name = file, .width = params_.bgWidth, .height = params_.bgHeight}));
    image->setPosition({params_.bgWidth / 2 + params_.offsetX, params_.bgHeight / 2});
    return image;
}

bool LegacyListItem::newListItemHandler(const TouchEvent& event) {
    // Any further touch event, even a small move, calls off a highlight that is still pending.
    highlightTimer_.cancel();
    if (event.phase == TouchPhase::began) {
        heldTouch_ = event.id;
        stage().setFocus(this, event.id);
        if (over_) highlightTimer_ = QBTimer::performWithDelay(*this, rowHighlightDelay, [this] { showHighlight(); });
    } else if (heldTouch_ == event.id) {
        if (event.isOver()) return finishTouch(event);
        dropPassingHighlight();
    }
    return true;
}

bool LegacyListItem::finishTouch(const TouchEvent& event) {
    heldTouch_.reset();
    // A touch is cancelled when it is taken away, by a suspension for one: nobody has tapped then.
    const bool isTap = event.phase == TouchPhase::ended && contentBounds().contains(event.position()) &&
                       std::abs(event.y - event.yStart) < rowTapReach;
    if (isTap && selection_->id) showHighlight();
    // A touch that is no tap counts as handled, as does a tap that nobody listens for. The
    // callback gets a copy of the entry, which stays intact if the callback has this row refilled.
    const bool isHandled = !isTap || !params_.onRelease || params_.onRelease(event, LegacyListEntry(entry_));
    // This follows the callback, so that a passing highlight lasts while the callback runs.
    dropPassingHighlight();
    return isHandled;
}

void LegacyListItem::showHighlight() {
    // The former holder may be this very row, so it is switched off before `showOver(true)` below.
    if (selection_->holder) selection_->holder->showOver(false);
    selection_->holder = this;
    selection_->rows = parent();
    selection_->id = id_;
    showOver(true);
}

void LegacyListItem::dropPassingHighlight() {
    if (selection_->isKept) return;
    if (selection_->holder) selection_->holder->showOver(false);
    // Without an id, no row takes the highlight up again when it is refilled.
    selection_->id.reset();
}

void LegacyListItem::showOver(bool isOver) {
    // Without a highlight image the default background has to stay visible.
    if (!over_) return;
    over_->isVisible = isOver;
    if (default_) default_->isVisible = !isOver;
}

}  // namespace qb

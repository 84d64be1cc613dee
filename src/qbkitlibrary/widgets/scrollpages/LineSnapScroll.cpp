/*
 * Moves the content directly with the finger, then glides to the focused builder. A drag only
 * changes the focus and marks a snap as needed; update starts it once neither a finger nor an
 * animation holds the content. Touch listening stops for the glide and resumes when the move ends.
 */
#include "qbkitlibrary/widgets/scrollpages/LineSnapScroll.hpp"

#include <algorithm>
#include <cmath>

#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"

namespace qb {
namespace {

constexpr double flipTravel = 50;

}  // namespace

LineSnapScroll::LineSnapScroll(Group& widget, LineMosaic& model, const ScrollControllerConfig& config)
    : ScrollController(widget, model, config), touchGroup_(newGroup()), focusedIndex_(config.focusedIndex) {
    widget.insert(1, touchGroup_);
    touchGroup_->insert(touchArea());
}

void LineSnapScroll::focusOnItem(int index) {
    index = std::max(1, std::min(index, model().numBuilders()));
    if (std::exchange(focusedIndex_, index) != index) needsSnap_ = true;
}

void LineSnapScroll::snap() {
    needsSnap_ = false;
    // Touches that fall through the pages are swallowed until the glide ends.
    stopListeningToTouches();
    QBTouchLocker::lockLocalTouch(*touchGroup_);
    snapTo(focusedPosition());
}

void LineSnapScroll::onStart() {
    ScrollController::onStart();
    needsSnap_ = false;
    toPos_.reset();
    placeContent(focusedPosition());
}

void LineSnapScroll::update() {
    if (const auto target = toPos_) {
        // A target without an animation comes from a drag, so a snap is due even if the focus
        // stays the same: a drag of 30 glides back, one of 60 goes to the previous builder.
        if (!isAnimating()) {
            needsSnap_ = true;
            toPos_.reset();
        }
        moveContent(*target);
        reportFrame();
        updatePages();
    }
    if (needsSnap_ && !isDragging() && !isAnimating()) snap();
}

void LineSnapScroll::onDragEnded(double travel) {
    toPos_.reset();
    if (std::abs(travel) > flipTravel) focusOnItem(focusedIndex_ + (travel > 0 ? -1 : 1));
}

void LineSnapScroll::onMoveEnded(bool hasArrived) {
    // On arrival the last target may still be waiting for a frame, so it is applied here; after a
    // cancelled move it is dropped.
    const auto target = std::exchange(toPos_, std::nullopt);
    if (hasArrived && target) placeContent(*target);
    QBTouchLocker::unlockTouch(*touchGroup_);
    listenToTouches();
}

double LineSnapScroll::focusedPosition() const {
    // Builders may have been removed since the focus was set.
    const int count = model().numBuilders();
    return count == 0 ? 0 : -leadingEdgeOf(std::clamp(focusedIndex_, 1, count)).scrollCoord;
}

}  // namespace qb

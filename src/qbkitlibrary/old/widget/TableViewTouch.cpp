/*
 * Sorts the touches on a table into taps, presses, releases and swipes of a row, and renders rows
 * while the content moves. `onPress` starts a gesture and a frame listener, `onMove` rules out
 * what the gesture can no longer be, and `onRelease` settles what is left. `onRowFrame` turns a
 * resting finger into a press, and after the finger lifts it renders until the speed is 0. A
 * gesture's `mayTap` and `maySwipe` start out true and are just cleared, so each outcome comes at
 * most once.
 */
#include <cmath>

#include "qbkitlibrary/old/widget/TableView.hpp"

namespace qb::old::widget {
namespace {

// These three are measured from where the finger went down, not from its last move.
constexpr double kRowTapDistance = 3;
constexpr double kRowDragDistance = 10;
constexpr double kRowSwipeDistance = 12;
constexpr Millis kRowPressDelay = 110ms;

/// The frames that go by between render passes: none below 4 points a millisecond, then one more for every 2.
int renderPaceAt(double speed) { return static_cast<int>(std::clamp(speed / 2 - 1, 0.0, 4.0)); }

}  // namespace

void TableView::send(const ScrollEvent& event) {
    using enum ScrollEvent::Type;
    if (event.type == press) return onPress(*event.touch);
    if (event.type == release) return onRelease();
    // The listener hears of a move before the rows are updated for it.
    ScrollView::send(event);
    if (event.type == moved) onMove(*event.touch);
    if (event.type == movingToTopLimit || event.type == movingToBottomLimit) lowerHeader();
}

void TableView::onPress(const TouchEvent& touch) {
    if (gesture_.row) gesture_.row->isTouched = false;
    gesture_ = {.row = getRowAtCoordinate(touch.y), .mayTap = true, .maySwipe = true};
    skippedFrames_ = 0;
    // Drops the listener of a glide that is still running, so that one handler runs per frame.
    rowListener_.remove();
    rowListener_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { onRowFrame(); });
}

void TableView::onMove(const TouchEvent& touch) {
    const Point travel = touch.position() - touch.start();
    // A copy, since `gesture_` is cleared below while the row is still needed.
    const auto row = gesture_.row;
    if (std::abs(travel.y) > kRowTapDistance) gesture_.mayTap = false;

    if (!gesture_.maySwipe) {
        // The press has turned into a scroll. Clearing `isTouched` keeps `onRelease` from sending
        // a release, and the new view takes away whatever the press had changed in the old one.
        if (row && std::exchange(row->isTouched, false)) row->reRender = true;
        renderVisibleRows();
    } else if (std::abs(travel.y) > kRowDragDistance) {
        gesture_.maySwipe = false;
    } else if (row && std::abs(travel.x) > kRowSwipeDistance) {
        // Cleared first, so that no tap or release can follow the swipe. The speed is set to 0
        // because the content would otherwise glide on after `endTouch`. A finger 15 to the right
        // and 4 down gets here: too far for a tap, not far enough for a scroll.
        gesture_ = {};
        setVelocity(0);
        endTouch(touch.time);
        sendToRow(row, travel.x > 0 ? RowTouchEvent::Phase::swipeRight : RowTouchEvent::Phase::swipeLeft);
        row->isTouched = false;
        renderVisibleRows();
    }
}

void TableView::onRelease() {
    const Gesture ended = std::exchange(gesture_, {});
    // A press has cleared `mayTap` and set `isTouched`, so the row hears a release after a press
    // and a tap otherwise.
    if (ended.row && (ended.mayTap || ended.row->isTouched)) {
        sendToRow(ended.row, ended.mayTap ? RowTouchEvent::Phase::tap : RowTouchEvent::Phase::release);
        ended.row->isTouched = false;
        renderVisibleRows();
    }
    // The header stays where a row pushed it while the finger is down, and goes back once it lifts.
    lowerHeader();
}

void TableView::onRowFrame() {
    const double speed = std::abs(velocity());
    setVelocity(std::clamp(velocity(), -maxVelocity_, maxVelocity_));
    setScrolling(true);

    if (!isFingerDown()) {
        // The last frame still renders, as the pace at speed 0 is 0.
        if (speed == 0) {
            rowListener_.remove();
            setScrolling(false);
        }
        lowerHeader();
        // At a speed of 6 the pace is 2: two frames are skipped and the third renders.
        if (skippedFrames_++ < renderPaceAt(speed)) return;
        skippedFrames_ = 0;
        renderVisibleRows();
    } else if (gesture_.mayTap && restingTime() > kRowPressDelay) {
        // Lets the press be sent once, and makes the coming release no tap.
        gesture_.mayTap = false;
        if (!gesture_.row) return;
        gesture_.row->isTouched = true;
        sendToRow(gesture_.row, RowTouchEvent::Phase::press);
    }
}

void TableView::sendToRow(const Ref<TableRow>& row, RowTouchEvent::Phase phase) {
    const bool isDeleted = row->index == 0;
    // Calls a copy, as the handler may replace the row's `onEvent`.
    if (const auto onEvent = row->onEvent; onEvent && !isDeleted) onEvent({phase, *this, *row});
}

void TableView::setScrolling(bool isScrolling) {
    // `onRowFrame` calls this every frame, but the listener hears of changes alone.
    if (std::exchange(isScrolling_, isScrolling) == isScrolling) return;
    ScrollView::send({isScrolling ? ScrollEvent::Type::beganScroll : ScrollEvent::Type::endedScroll, this, {}});
}

}  // namespace qb::old::widget

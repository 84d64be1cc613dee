/*
 * Classifies each finger's travel from where it came down and calls back once all recorded fingers
 * show the same gesture. `touchEventListener` stores each event with its result from `gestureOf`,
 * and `analiseGestures` compares the records. `touches_` empties when a gesture is reported, while
 * `touchIDs_` follows the fingers that are down and so decides how long the parent keeps the
 * focus.
 */
#include "qbkitlibrary/widgets/gestures/QBGestureRecognizer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/events/Input.hpp"

namespace qb {

QBGestureRecognizer::QBGestureRecognizer(GestureRecognizerParams params) : params_(std::move(params)) {
    expect(params_.group && params_.parentGroup, "ERROR : QBGestureRecognizer : new - a group is missing");
}

QBGestureRecognizer::~QBGestureRecognizer() { releaseTouches(); }

void QBGestureRecognizer::start() {
    runtime().input().isMultitouch = true;
    touches_.clear();
    // A second start only clears the records and keeps the listener it has.
    if (listener_ || !params_.parentGroup) return;
    listener_ = params_.parentGroup->addEventListener<TouchEvent>(
        *this, [this](const TouchEvent& event) { return touchEventListener(event); });
}

void QBGestureRecognizer::stop(bool keepMultiTouchEnabled) {
    listener_.remove();
    releaseTouches();
    if (!keepMultiTouchEnabled) runtime().input().isMultitouch = false;
}

bool QBGestureRecognizer::touchEventListener(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        // A finger that comes down outside the group starts nothing, but its next event joins a
        // recognition that is under way.
        if (startsRecognition(event)) touches_[event.id] = {event, std::nullopt};
        touchIDs_.insert(event.id);
        stage().setFocus(params_.parentGroup);
        return true;
    }
    // The focus stays until the last finger lifts: one that had moved off the parent would otherwise never be heard
    // ending, and its record would hold back every later recognition.
    if (event.isOver() && touchIDs_.erase(event.id) && touchIDs_.empty()) stage().releaseFocus(*params_.parentGroup);
    // After a report the records are empty, so the same fingers moving on report nothing more
    // until a new touch starts a recognition.
    if (!touches_.empty()) {
        touches_[event.id] = {event, gestureOf(event)};
        analiseGestures();
    }
    return true;
}

bool QBGestureRecognizer::startsRecognition(const TouchEvent& event) const {
    if (!params_.group) return false;
    const Point local = params_.group->contentToLocal(event.position());
    // The origin lies in the middle of this range: a group 100 wide accepts local x between -100
    // and 100.
    return std::abs(local.x) < params_.group->width() && std::abs(local.y) < params_.group->height();
}

std::optional<Gesture> QBGestureRecognizer::gestureOf(const TouchEvent& event) const {
    using enum Gesture;
    const auto [dx, dy] = event.position() - event.start();
    if (event.isOver()) {
        // A finger that ends near where it came down has tapped, also when its touch is cancelled.
        const bool isTap = std::max(std::abs(dx), std::abs(dy)) <= params_.deltaLimitForTap;
        return isTap ? std::optional(kGestureTap) : std::nullopt;
    }
    // The test against 0 keeps a finger that has not moved from counting as a swipe when the
    // minimum is 0.
    const bool goesAcross = dx != 0 && std::abs(dx) >= params_.minHorizontalDeltaForSwipe;
    const bool goesUpOrDown = dy != 0 && std::abs(dy) >= params_.minVerticaDeltaForSwipe;
    const bool isLevel = std::abs(dy) <= params_.verticalLimitForHorizontalSwipe;
    const bool isUpright = std::abs(dx) <= params_.horizontalLimitForVerticalSwipe;

    // With the preset limits, (40, -10) is a swipe right, (-40, 35) goes to the bottom left, and
    // (40, 25) is nothing, being neither level nor far enough down.
    if (goesAcross && dx > 0 && isLevel) return kGestureSwipeRight;
    if (goesAcross && goesUpOrDown && dx > 0) return dy > 0 ? kGestureSwipeBottomRight : kGestureSwipeUpperRight;
    if (goesAcross && goesUpOrDown) return dy > 0 ? kGestureSwipeBottomLeft : kGestureSwipeUpperLeft;
    if (goesAcross && isLevel) return kGestureSwipeLeft;
    if (goesUpOrDown && isUpright) return dy > 0 ? kGestureSwipeDown : kGestureSwipeUp;
    return std::nullopt;
}

void QBGestureRecognizer::analiseGestures() {
    // There is a first record, since the caller has just stored one.
    const std::optional<Gesture> gesture = touches_.begin()->second.gesture;
    if (!gesture || !std::ranges::all_of(touches_, [&](const auto& each) { return each.second.gesture == gesture; })) {
        return resetRecognitionIfNeeded();
    }
    // Taken out before the call, so the handler can start or stop the recogniser without touching
    // the records it is given.
    const GestureTouches touches = std::exchange(touches_, {});
    params_.callback(*gesture, static_cast<int>(touches.size()), touches);
}

void QBGestureRecognizer::resetRecognitionIfNeeded() {
    // Lifted fingers keep their records while another is down. In a two-finger tap the first lift
    // waits here, and the second makes both records taps.
    if (std::ranges::all_of(touches_, [](const auto& each) { return each.second.isOver(); })) touches_.clear();
}

void QBGestureRecognizer::releaseTouches() {
    const bool heldAny = !std::exchange(touchIDs_, {}).empty();
    // The destructor comes here too, when the parent or the runtime may already be gone.
    if (heldAny && params_.parentGroup && hasRuntime()) stage().releaseFocus(*params_.parentGroup);
}

}  // namespace qb

/*
 * Provides the touch, animation and page handling that the scrolling subclasses share. Drags and
 * tweens do not move the content themselves: they write toPos_, which the subclass's update reads
 * on the next frame. The flags for animating and snapping tell that update who is in control, and
 * the hooks for the beginning and end of drags and moves let it react. Listening and frame updates
 * run between onStart and onStop.
 */
#include "qbkitlibrary/widgets/scrollpages/ScrollController.hpp"

#include <algorithm>
#include <cmath>

#include "qbkitlibrary/audio/QBAudio.hpp"

namespace qb {
namespace {

constexpr const char* contentAnimation = "contentAnimation";

}  // namespace

ScrollController::ScrollController(Group& widget, LineMosaic& model, ScrollControllerConfig config)
    : model_(model), config_(std::move(config)) {
    const Point corner = model.pointOf({model.config().maxLimitedSize, config_.scrollSize});
    touchArea_ = std::make_shared<TouchArea>(Bounds{0, 0, corner.x, corner.y});
    touchArea_->translate(config_.touchAreaOffset.x, config_.touchAreaOffset.y);
    widget.insert(1, touchArea_);
}

// Pages already in place are skipped and use up no delay. With three pages to move, a step of 100
// and a time of 300, they start at 0, 100 and 200; the final callback comes at 600, as the delay
// has also grown after the last page. It is timed even if no page moves.
void ScrollController::transitionAllPagesToTargetPosition(const PageTransitionParams& params) {
    auto builders = model_.loadedBuilders();
    if (params.invertedOrder) std::ranges::reverse(builders);

    Millis delay{};
    for (const PageBuilder* builder : builders) {
        DisplayObject* page = model_.pageOf(*builder);
        const Point target = model_.pointOf(model_.getTargetPositionForBuilder(*builder));
        if (params.ignoreBuilders.contains(builder) || page->position() == target) continue;
        page->toFront();
        transitionTo(page, {.x = target.x,
                            .y = target.y,
                            .time = params.transitionTime,
                            .delay = delay,
                            .easing = params.transition,
                            .onStart = params.onStartPageTransition,
                            .onComplete = params.onCompletePageTransition});
        delay += params.delayStep;
    }
    if (params.onComplete) startTimer(delay + params.transitionTime, params.onComplete);
}

void ScrollController::removePages(const PageBuilders& pageBuilders, PageTransitionParams transitionParams,
                                   std::optional<double> newPagesX, std::optional<double> newPagesY) {
    for (const auto& builder : pageBuilders) {
        // The index is looked up anew for each builder, because every removal renumbers those
        // behind it.
        if (const auto index = model_.getBuilderIndex(*builder)) model_.removeBuilder(*index);
    }
    // Only pages built just now are given the starting place, from which they then travel to their
    // target; pages already shown set out from where they are.
    for (const auto& builder : model_.loadVisiblePages()) {
        DisplayObject& page = *model_.pageOf(*builder);
        page.setPosition({newPagesX.value_or(page.x), newPagesY.value_or(page.y)});
    }
    transitionParams.onComplete = [this, onComplete = transitionParams.onComplete] {
        // Pages outside the window are kept until the transitions are over, so that they can be
        // seen leaving.
        model_.unloadInvisiblePages();
        if (onComplete) onComplete();
    };
    transitionAllPagesToTargetPosition(transitionParams);
}

TouchListener ScrollController::newTouchListenerForObjects(TouchListener listener) {
    return QBUtil::newTouchEventListenerForScrollListObjects(touchArea_, std::move(listener));
}

void ScrollController::onStart() {
    isStarted_ = true;
    listenToTouches();
    runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { update(); });
}

void ScrollController::onStop() {
    // Before the moves under way are cancelled, whose end would otherwise listen again.
    isStarted_ = false;
    runtime().removeEventListeners<EnterFrameEvent>(*this);
    stopListeningToTouches();
    forgetDrag();
}

void ScrollController::listenToTouches() {
    if (!isStarted_) return;
    // Listening may be asked for again at the end of a move; removing the old listener first keeps
    // a touch from being handled twice.
    stopListeningToTouches();
    touchArea_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        if (!isSnapping_) onTouch(event);
        return true;
    });
}

void ScrollController::stopListeningToTouches() { touchArea_->removeEventListeners<TouchEvent>(*this); }

void ScrollController::moveToPosition(const ScrollMoveParams& params) {
    // First, so that the end of the earlier move does not undo the start of this one.
    cancelTransition(contentAnimation);
    const double from = contentPosition();
    isAnimating_ = true;
    toPos_ = from;

    const auto endWith = [this](bool hasArrived, const std::function<void()>& hook) {
        return [this, hasArrived, hook] {
            // The flags are cleared before the hooks run, so that a hook can start another move
            // without having its flags wiped afterwards.
            isAnimating_ = isSnapping_ = false;
            onMoveEnded(hasArrived);
            if (hook) hook();
        };
    };
    TweenParams tween = params.transitionParams;
    // Unless a time is given, it grows with the distance within limits. With a speed of 2 and
    // limits of 200 and 500, 300 points ask for 600 and get 500, while 50 points ask for 100 and
    // get 200.
    tween.time = params.time.value_or(
        std::max(params.minTime, std::min(params.speed * std::abs(params.pos - from), params.maxTime)));
    tween.onUpdate = [this, from, to = params.pos](double progress) { toPos_ = std::lerp(from, to, progress); };
    tween.onComplete = endWith(true, params.onComplete);
    tween.onCancel = endWith(false, params.onCancel);
    addTransitionHandle(tweenValue(*this, std::move(tween)), contentAnimation);
}

void ScrollController::snapTo(double position) {
    if (config_.snapSound) qbAudio().playSound(config_.snapSound);
    // Ends the drag, so that a finger still down cannot go on steering from its old starting
    // point.
    forgetDrag();
    moveToPosition({.pos = position, .transitionParams = {.easing = Easing::inOutSine}});
    // Set only now, because cancelling an earlier move inside moveToPosition clears the flag.
    isSnapping_ = true;
}

void ScrollController::placeContent(double position) {
    moveContent(position);
    updatePages();
}

void ScrollController::moveContent(double position) {
    (axis() == Axis::horizontal ? model_.content().x : model_.content().y) = position;
}

void ScrollController::updatePages() {
    model_.unloadInvisiblePages();
    model_.loadVisiblePages();
}

void ScrollController::reportFrame() const {
    if (config_.onEnterFrame)
        config_.onEnterFrame({-contentPosition(), model_.totalScrollableSize() - config_.scrollSize});
}

MosaicPosition ScrollController::leadingEdgeOf(int index) const {
    const PageBuilder& builder = model_.builderAt(index);
    MosaicPosition position = model_.getTargetPositionForBuilder(builder);
    // The position given is the centre of the line, and half the builder's own size is taken off,
    // not half the line's. In a line from 100 to 180, a builder of size 40 gets 140 - 20 = 120.
    position.scrollCoord -= along(axis(), builder.scrollSize) / 2;
    return position;
}

void ScrollController::onTouch(const TouchEvent& event) {
    const double touchPos = along(axis(), event.position());
    // A finger may also slide in from elsewhere, or be handed over by a page.
    if (!drag_ && !event.isOver()) {
        stage().setFocus(touchArea_, event.id);
        drag_ = {event.id, contentPosition(), touchPos};
        onDragBegan();
    }
    if (!drag_ || drag_->id != event.id) return;

    // Travel counts from where the drag began, not from the last event, so a skipped frame loses
    // nothing. With the content at -100 and a finger going from 200 to 170, the target is -130.
    const double travel = touchPos - drag_->startTouchPos;
    if (event.phase == TouchPhase::moved) toPos_ = drag_->startPos + travel;
    if (event.isOver()) {
        // The drag is cleared before the hook, which therefore gets the travel as an argument. A
        // touch that is over without having ended normally reports 0, and so flips no page.
        forgetDrag();
        onDragEnded(event.phase == TouchPhase::ended ? travel : 0);
    }
}

void ScrollController::forgetDrag() {
    drag_.reset();
    stage().releaseFocus(*touchArea_);
}

}  // namespace qb

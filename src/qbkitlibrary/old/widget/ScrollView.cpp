/*
 * Scrolls a content group with the finger, lets it glide on after release and bounces it back
 * inside its limits. A press installs a frame listener; moves first choose an axis and then shift
 * the content, and once the touch is over the same listener runs the glide. A glide ends by
 * slowing down or by handing over to a bounce tween, and both lead to comeToRest. The listener and
 * the tween must not drive the content together, so each handover stops the other.
 */
#include "qbkitlibrary/old/widget/ScrollView.hpp"

#include <cmath>

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/old/widget/Button.hpp"

namespace qb::old::widget {
namespace {

// A finger must travel farther than this on one axis before the view picks a direction.
constexpr double kDirectionLockDistance = 8;
constexpr double kSlowestGlide = 0.01;
constexpr int kStillFramesToStop = 5;

}  // namespace

ScrollView::ScrollView(const ScrollViewOptions& options)
    : Widget(options.id.value_or("widget_scrollView"), {options.left, options.top}),
      listener(options.listener),
      size_{options.width.value_or(contentSize.width - options.left),
            options.height.value_or(contentSize.height - options.top)},
      friction_(options.friction),
      topPadding_(options.topPadding),
      bottomPadding_(options.bottomPadding),
      showsScrollBar_(!options.hideScrollBar),
      content_(emplace<Group>()),
      virtual_(emplace<Group>()),
      fixed_(emplace<Group>()),
      scrollBar_(*fixed_, size_, options.scrollBarColor) {
    const auto background = emplace<Rect>(Bounds{0, 0, size_.width, size_.height});
    background->toBack();
    background->setFillColor(options.bgColor);
    background->isVisible = !options.hideBackground;
    background->isHitTestable = true;

    const Bounds extent{0, 0, options.scrollWidth.value_or(size_.width), options.scrollHeight.value_or(size_.height)};
    // Spans the scroll extent inside content_, whose width and height are used for the limits and
    // the scrollTo methods.
    content_->emplace<Rect>(extent)->isVisible = false;

    const auto onTouch = [this](const TouchEvent& touch) { return onContentTouch(touch); };
    // The background listens too, so that a drag may start where there is no content.
    background->addEventListener<TouchEvent>(*this, onTouch);
    content_->addEventListener<TouchEvent>(*this, onTouch);

    if (options.maskFile.empty()) return;
    mask = newMask(options.maskFile, options.baseDir);
    maskX = size_.width / 2;
    maskY = size_.height / 2;
    isHitTestMasked = false;
}

// Takes a running touch from its target, such as a button, and replays it as a fresh press on this
// view. The target has to let go first, because beginTouch then claims the focus for content_.
void ScrollView::takeFocus(const TouchEvent& touch) {
    if (auto* button = dynamic_cast<Button*>(touch.target)) button->letGo();
    if (touch.target) stage().releaseFocus(*touch.target);
    TouchEvent handed = touch.withPhase(TouchPhase::began);
    handed.target = this;
    beginTouch(handed);
}

void ScrollView::scrollToPosition(std::optional<double> toX, std::optional<double> toY, Millis time,
                                  Completion onComplete) {
    // With neither coordinate nothing moves, and onComplete is not called.
    if (!toX && !toY) return;
    moveContent({.x = toX, .y = toY, .time = time, .easing = Easing::inOutQuad, .onComplete = std::move(onComplete)});
}

void ScrollView::scrollToTop(Millis time, Completion onComplete) {
    scrollToPosition({}, 0, time, std::move(onComplete));
}

void ScrollView::scrollToBottom(Millis time, Completion onComplete) {
    // A view 400 high with content 1000 high ends at y = -600.
    scrollToPosition({}, size_.height - content_->height(), time, std::move(onComplete));
}

void ScrollView::scrollToLeft(Millis time, Completion onComplete) {
    scrollToPosition(0, {}, time, std::move(onComplete));
}

void ScrollView::scrollToRight(Millis time, Completion onComplete) {
    scrollToPosition(size_.width - content_->width(), {}, time, std::move(onComplete));
}

void ScrollView::send(const ScrollEvent& event) {
    // A copy, so that the listener may replace itself while it runs.
    if (const ScrollListener hear = listener; hear && !isRemoved()) hear(event);
}

// The tween, the frame listener and the bar's fade all call back into this view, so all three must
// end here.
void ScrollView::stopRunning() {
    tween_.cancel();
    frameListener_.remove();
    scrollBar_.cancelHide();
}

void ScrollView::moveContent(TweenParams params) {
    tween_.cancel();
    tween_ = tweenTo(*this, content_, std::move(params));
}

bool ScrollView::onContentTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) beginTouch(touch);
    // Other fingers are swallowed without effect.
    if (touch_ != touch.id) return true;

    if (touch.isOver()) {
        endTouch(touch.time);
        send({ScrollEvent::Type::release, this, touch});
    } else if (touch.phase == TouchPhase::moved && !isLocked) {
        // A press alone leaves a running tween going; the first move stops it.
        tween_.cancel();
        direction_ == Direction::none ? lockDirection(touch) : follow(touch);
        send({ScrollEvent::Type::moved, this, touch});
    }
    return true;
}

void ScrollView::beginTouch(const TouchEvent& touch) {
    stage().setFocus(content_, touch.id);
    touch_ = touch.id;
    scrollBar_.cancelHide();
    velocity_ = 0;
    stillFrames_ = 0;
    lastFinger_ = touch.position();
    markTime_ = touch.time;

    const bool isVirtualized = virtualContentHeight_.has_value();
    xLimits_ = {0, size_.width - content_->width()};
    // The content's position runs from upper down to lower: a view of 400 with a length of 1000
    // and no padding gives 0 to -600.
    yLimits_ = {topPadding_, size_.height - contentLength() - (isVirtualized ? bottomPadding_ : 0)};
    if (isVirtualized || xLimits_.lower >= 0) horizontalScrollDisabled_ = true;
    // A virtualised view scrolls only vertically, so it skips lockDirection and follows the first
    // move.
    direction_ = isVirtualized ? Direction::vertical : Direction::none;

    // Removed first, so that a second press does not leave two listeners running.
    frameListener_.remove();
    frameListener_ = runtime().addEventListener<EnterFrameEvent>(
        *this, [this](const EnterFrameEvent& frame) { onFrame(frame.time); });
    send({ScrollEvent::Type::press, this, touch});
}

void ScrollView::endTouch(Millis time) {
    // The glide measures its first step from this moment.
    lastTime_ = time;
    touch_.reset();
    stage().releaseFocus(*content_);
}

void ScrollView::lockDirection(const TouchEvent& touch) {
    const double dx = std::abs(touch.x - touch.xStart);
    const double dy = std::abs(touch.y - touch.yStart);
    // Returns without touching lastFinger_ or markTime_, so the first call of follow covers the
    // whole way since the press.
    if (std::max(dx, dy) <= kDirectionLockDistance) return;
    // A tie counts as vertical.
    direction_ = dy < dx ? Direction::horizontal : Direction::vertical;
    hasScrolled_ = true;
    send({ScrollEvent::Type::beganScroll, this, {}});
}

void ScrollView::follow(const TouchEvent& touch) {
    if (isHorizontal() && horizontalScrollDisabled_) return;
    const Point travel = touch.position() - std::exchange(lastFinger_, touch.position());
    double& position = axisPosition();
    const bool isBeyondLimits = position > axisLimits().upper || position < axisLimits().lower;
    // Past a limit the content moves half as far as the finger: 20 becomes 10.
    const double step = (isHorizontal() ? travel.x : travel.y) * (isBeyondLimits ? 0.5 : 1);
    position += step;

    const Millis elapsed = touch.time - std::exchange(markTime_, touch.time);
    // Distance per unit of Millis. Two events with the same time keep the old speed, which avoids
    // a division by zero.
    if (elapsed > 0ms) velocity_ = step / elapsed.count();
}

void ScrollView::onFrame(Millis time) {
    if (!touch_) {
        // No touch is held, so the content runs on its own.
        glide(time);
    } else if (direction_ != Direction::none && ++stillFrames_ > kStillFramesToStop) {
        // Only a move gives the speed back, so a finger that rests before it lifts flings nothing.
        velocity_ = 0;
        stillFrames_ = 0;
    }
    updateScrollBar();
}

void ScrollView::glide(Millis time) {
    const Millis elapsed = time - std::exchange(lastTime_, time);
    if (std::abs(velocity_) >= kSlowestGlide) {
        // With a friction of 0.88, a speed of 0.5 drops to 0.44 and moves the content 7.04 in a
        // frame of 16 ms.
        velocity_ *= friction_;
        axisPosition() += velocity_ * elapsed.count();
        return checkLimits();
    }
    velocity_ = 0;
    axisPosition() = std::floor(axisPosition());
    frameListener_.remove();
    // Must come before direction_ is reset, since checkLimits still asks which axis was scrolled.
    checkLimits();
    direction_ = Direction::none;
    comeToRest(false);
}

void ScrollView::checkLimits() {
    using enum ScrollEvent::Type;
    const auto [upper, lower] = axisLimits();
    const double position = axisPosition();
    const auto toUpper = isHorizontal() ? movingToLeftLimit : movingToTopLimit;
    if (position > upper) {
        bounceTo(upper, toUpper);
    } else if (position < lower && lower < 0) {
        // A negative lower limit means that the content is longer than the view, so there is a far
        // end to return to.
        bounceTo(lower, isHorizontal() ? movingToRightLimit : movingToBottomLimit);
    } else if (position < lower) {
        // Content that fits the view goes back to its start, except in a short list, which settles
        // at the lower limit. A PickerColumn with at most two rows is such a list.
        bounceTo(isShortList() ? lower : upper, toUpper);
    }
}

void ScrollView::bounceTo(double limit, ScrollEvent::Type type) {
    velocity_ = 0;
    // Otherwise the glide would go on moving the content against the tween.
    frameListener_.remove();
    TweenParams bounce{.time = 400ms, .easing = Easing::outQuad, .onComplete = [this] {
                           // Emptied first, so that comeToRest takes the view to be still.
                           tween_ = {};
                           comeToRest(true);
                       }};
    if (isHorizontal()) {
        bounce.x = limit;
    } else {
        bounce.y = limit;
        // The frame listener is gone by now, so the tween itself has to keep the bar up to date.
        bounce.onUpdate = [this](double) {
            updateScrollBar();
            onBounceFrame();
        };
    }
    moveContent(std::move(bounce));
    send({type, this, {}});
}

void ScrollView::comeToRest(bool hasBounced) {
    // Read before onRest, which may start a movement of its own. If a bounce is already running,
    // the bar is left until that bounce ends.
    const bool isStill = !tween_;
    onRest();
    // Clearing the flag as it is read sends the event once for each scroll, even if a bounce
    // brings a second call.
    if (std::exchange(hasScrolled_, false)) send({ScrollEvent::Type::endedScroll, this, {}});
    // After a bounce the bar is left to a listener, if there is one.
    if (!isStill || touch_ || (hasBounced && listener)) return;
    // A touch that ends in its first frame has not shown the bar yet, which must exist to be faded out.
    updateScrollBar();
    scrollBar_.hide();
}

void ScrollView::updateScrollBar() {
    // A listener may have removed the view just before this; the check keeps the bar from being
    // made again.
    if (showsScrollBar_ && !isRemoved()) scrollBar_.update(content_->y, contentLength());
}

}  // namespace qb::old::widget

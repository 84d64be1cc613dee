/*
 * Shows a value as a fraction of a range on fills that are all set going together. setValue works
 * out the fraction, and setPercent passes it to each fill's animation function and counts the
 * reports that come back. The built-in functions slide or scale a picture through the bar's
 * changePart; others come from the table of names or straight from the caller. stop raises
 * changeCount_, which makes reports from earlier changes count for nothing.
 */
#include "qbkitlibrary/widgets/bars/QBLoadingBar.hpp"

#include <cmath>

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/core/math/PlaneGeometry.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Anchoring.hpp"
#include "qbkitlibrary/widgets/base/Travel.hpp"

namespace qb {
namespace {

void slideFill(QBLoadingBar& bar, const LoadingBarFill& fill, double fraction, bool animated,
               const Handler<>& onComplete) {
    if (animated && fill.speed == 0) return;
    const Point place = partWay(fill.initialPlace, fill.finalPlace, fraction);
    const Millis time = travelTime(distanceBetweenTwoPoints(fill.image->position(), place), bar.speed * fill.speed);
    bar.changePart(*fill.image,
                   {.x = place.x, .y = place.y, .time = time, .easing = bar.transition, .onComplete = onComplete},
                   animated);
}

void scaleFill(QBLoadingBar& bar, const LoadingBarFill& fill, double fraction, bool animated,
               const Handler<>& onComplete) {
    DisplayObject& image = *fill.image;
    const auto [xScale, yScale] = partWay(fill.initialScale, fill.finalScale, fraction);
    // The change of scale is turned into a length, so speed keeps its unit: a picture 200 wide
    // going from scale 0.25 to 0.75 grows by 100.
    const double growth = std::hypot(image.width() * (xScale - image.xScale), image.height() * (yScale - image.yScale));
    const Millis time = travelTime(growth, bar.speed * fill.speed);
    bar.changePart(
        image, {.xScale = xScale, .yScale = yScale, .time = time, .easing = bar.transition, .onComplete = onComplete},
        animated);
}

LoadingBarFill newLoadingBarFill(const LoadingBarFillParams& own, const LoadingBarParams& bar) {
    const auto image = QBStyle::newPicture(own.image);
    anchorAt(*image, bar.fillReferencePoint, {bar.fillAnchorX, bar.fillAnchorY});
    image->setPosition({});

    const Point way = bar.orientation;
    // Left and top insets are negated here, while right and bottom ones are used as given below. A
    // left inset of 4 lowers the empty place's x by 4, and a right inset of 4 puts the full
    // place's x at 4.
    const Point inset{-own.fillInsetLeft.value_or(bar.fillInsetLeft), -own.fillInsetTop.value_or(bar.fillInsetTop)};
    const Point least{own.minXScale.value_or(bar.minXScale), own.minYScale.value_or(bar.minYScale)};
    const Point most{own.maxXScale.value_or(bar.maxXScale), own.maxYScale.value_or(bar.maxYScale)};
    // An axis with a positive orientation scales from least to most, a negative one from most to
    // least, and a zero one stays at most. The defaults give 0.001 by 1 when empty and 1 by 1 when
    // full.
    return {
        .image = image,
        .speed = own.speed,
        .animation = own.animation.value_or(bar.animation),
        .initialPlace = inset - strideOf(image->contentBounds().size(), way),
        .finalPlace = {own.fillInsetRight.value_or(bar.fillInsetRight),
                       own.fillInsetBottom.value_or(bar.fillInsetBottom)},
        .initialScale = {way.x > 0 ? least.x : most.x, way.y > 0 ? least.y : most.y},
        .finalScale = {way.x < 0 ? least.x : most.x, way.y < 0 ? least.y : most.y},
    };
}

LoadingBarFunction fillFunctionFor(const LoadingBarAnimation& animation) {
    if (const auto* own = std::get_if<LoadingBarFunction>(&animation)) return *own;
    const auto& known = require<LoadingBarAnimations>().animations;
    const auto found = known.find(std::get<std::string>(animation));
    // An unknown name gives an empty function, which setPercent has to test for before calling.
    return found == known.end() ? nullptr : found->second;
}

}  // namespace

LoadingBarAnimations::LoadingBarAnimations()
    : animations{{kLoadingBarAnimationMove, slideFill}, {kLoadingBarAnimationScale, scaleFill}} {}

QBLoadingBar::QBLoadingBar(const LoadingBarParams& params)
    : minValue(params.minValue), maxValue(params.maxValue), speed(params.speed), transition(params.transition) {
    // The order of adding sets the fills between background and foreground. The initial value
    // comes last, once there are fills to place.
    background_ = addOptionalPicture(params.backgroundImage);
    addFills(params);
    foreground_ = addOptionalPicture(params.foregroundImage);
    setPosition({params.x, params.y});
    setValue(params.initialValue);
}

void QBLoadingBar::setValue(double value, bool animated, const Handler<>& onComplete) {
    // Equal limits would make the division below one by zero.
    if (minValue == maxValue) {
        value_ = 0;
        return setPercent(0);
    }
    value_ = value;
    // In a range from 100 down to 0, a value of 25 gives -75 / -100, which is 0.75. In a range
    // from 0 to 100, 120 gives 1.2 and -20 gives 0.2.
    setPercent(std::abs((value - minValue) / (maxValue - minValue)), animated, onComplete);
}

void QBLoadingBar::setPercent(double percent, bool animated, const Handler<>& onComplete) {
    percent_ = percent;
    // The counter is shared because each fill's function receives its own copy of the handler; a
    // number held by value would be counted down separately in each. With three fills, the third
    // report calls onComplete.
    const auto left = std::make_shared<std::size_t>(fillImages_.size());
    // A caller's own animation cannot be cancelled, and may report back long after the bar was stopped.
    const Handler<> countDown = [self = Weak(this), count = changeCount_, left, onComplete] {
        // A new setPercent leaves changeCount_ alone, so an earlier change keeps its own counter
        // and can still complete.
        if (self && self->changeCount_ == count && --*left == 0) onComplete();
    };
    for (const LoadingBarFill& fill : fillImages_) {
        const LoadingBarFunction bring = fillFunctionFor(fill.animation);
        // A fill without a function counts as arrived at once, so it does not hold up the others'
        // completion.
        bring ? bring(*this, fill, percent, animated, countDown) : countDown();
    }
}

void QBLoadingBar::stop() {
    ++changeCount_;
    AnimatedWidget::stop();
}

void QBLoadingBar::addFills(const LoadingBarParams& params) {
    // Two groups are needed: the outer one carries the mask and the inner one the offset, so
    // shifting the fills leaves the mask where it is.
    const auto masked = emplace<Group>();
    if (!params.mask.empty()) masked->mask = newMask(params.mask);
    const MaskProperties& placing = params.maskProperties;
    masked->maskX = placing.maskX;
    masked->maskY = placing.maskY;
    masked->maskRotation = placing.maskRotation;
    masked->maskScaleX = placing.maskScaleX;
    masked->maskScaleY = placing.maskScaleY;

    const auto shifted = masked->emplace<Group>();
    shifted->setPosition({params.fillOffsetX, params.fillOffsetY});
    for (const LoadingBarFillParams& entry : params.fillImages) {
        // The stored record and the group refer to the same picture, so an animation that moves
        // the record's image moves what is shown.
        shifted->insert(fillImages_.emplace_back(newLoadingBarFill(entry, params)).image);
    }
}

}  // namespace qb

/*
 * Shows a value on a stack of fill pictures by walking through them one at a time, the end of each
 * step starting the next. setValue turns the value into a last layer and its fraction, walkFrom
 * drives the steps, and bringLayer hands each one to the caller's function or to a transition
 * whose goals goalsFor works out. walkCount_ ties every callback to its walk: stop raises it, and
 * setValue begins with a stop, so a callback from an abandoned walk does nothing.
 */
#include "qbkitlibrary/widgets/bars/QBLifeBar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/core/math/PlaneGeometry.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Anchoring.hpp"
#include "qbkitlibrary/widgets/base/Travel.hpp"

namespace qb {
namespace {

bool worksOnMask(LifeBarAnimation kind) {
    return kind == LifeBarAnimation::kLifeBarAnimationMoveMask || kind == LifeBarAnimation::kLifeBarAnimationScaleMask;
}

}  // namespace

QBLifeBar::QBLifeBar(LifeBarParams params, const std::string& defaultMask) : params_(std::move(params)) {
    // The call to back() below and the layer index in bringLayer both need at least one picture.
    expect(!params_.fillImages.empty(), "ERROR : QBLifeBar : new - a bar needs a fill image");
    addOptionalPicture(params_.backgroundImage);
    addLayers();
    addOptionalPicture(params_.foregroundImage);

    const std::string maskFile = params_.mask.value_or(require<QBLifeBarConfig>().generalResourcesFolder + defaultMask);
    if (!maskFile.empty()) fillGroup_->mask = newMask(maskFile);
    fillGroup_->maskScaleX = params_.maskScale.x;
    fillGroup_->maskScaleY = params_.maskScale.y;

    const FillInset& inset = params_.fillInset;
    // The last fill picture alone sets the length of travel, and all layers share the two end
    // places.
    initial_ = Point{inset.left, inset.top} - strideOf(fillImages_.back()->contentBounds().size(), params_.orientation);
    final_ = {-inset.right, -inset.bottom};
    setPosition({params_.x, params_.y});
    // Virtual dispatch inside a constructor stops at this class, so an override does not see the
    // initial value. The labelled bar therefore gives its text the starting value itself.
    QBLifeBar::setValue(params_.initialValue);
}

void QBLifeBar::setValue(double value, bool animated, Handler<> onComplete) {
    // The call is qualified on purpose. An unqualified one would reach the labelled bar's override
    // and halt the count that its setValue has just started on the label.
    QBLifeBar::stop();
    // The old value is swapped out and compared in one step; an unchanged value counts as a fall.
    const bool rises = std::exchange(value_, value) < value;
    const int count = static_cast<int>(fillImages_.size());
    // With three layers of 10, a value of 25 gives 2.5 filled, so layer 3 is last at 0.5. A value
    // of 20 ends on layer 2 at 1, 40 is capped to layer 3 at 1, and 0 leaves layer 1 last at 0.
    const double filled = value > 0 && params_.barValue > 0 ? std::min<double>(value / params_.barValue, count) : 0;
    const int last = std::max(1, static_cast<int>(std::ceil(filled)));
    const int direction = rises ? 1 : -1;

    // An earlier walk may have been cut short, so the layers that this one does not pass are put right at once.
    for (int layer = rises ? count : 1; layer != last; layer -= direction) bringLayer(layer, rises ? 0 : 1, false, {});
    // With three layers of 10, a rise to 25 brings layers 1 and 2 to full and then layer 3 to
    // half. A fall to 5 empties layers 3 and 2 and then brings layer 1 to half.
    walkFrom(rises ? 1 : count, {direction, last, filled - (last - 1), animated, std::move(onComplete)});
}

void QBLifeBar::stop() {
    ++walkCount_;
    AnimatedWidget::stop();
}

Point QBLifeBar::placeAt(double fraction) const { return partWay(initial_, final_, fraction); }

void QBLifeBar::addLayers() {
    // All layers share this group, so the mask set on it covers every one of them.
    fillGroup_ = emplace<Group>();
    fillGroup_->setPosition(params_.fillOffset);
    for (const ImageReference& reference : params_.fillImages) {
        const auto image = fillGroup_->add(QBStyle::newPicture(reference));
        anchorAt(*image, params_.fillReferencePoint, {params_.fillAnchorX, params_.fillAnchorY});
        image->xScale = params_.fillScale.x;
        image->yScale = params_.fillScale.y;
        image->setPosition({});
        fillImages_.push_back(image);
    }
}

void QBLifeBar::walkFrom(int layer, const Walk& walk) {
    const bool isLast = layer == walk.lastLayer;
    // Layers passed on the way end full on a rise and empty on a fall; only the last takes a part
    // fraction.
    const double fraction = isLast ? walk.lastFraction : walk.direction > 0 ? 1 : 0;
    // A caller's own animation cannot be cancelled, and may report back long after its walk was given up.
    bringLayer(layer, fraction, walk.animated, [self = Weak(this), count = walkCount_, layer, isLast, walk] {
        // The bar may be gone by the time of the report, so the weak reference is tested before
        // the count is read through it.
        if (!self || self->walkCount_ != count) return;
        isLast ? walk.onComplete() : self->walkFrom(layer + walk.direction, walk);
    });
}

void QBLifeBar::bringLayer(int layer, double fraction, bool animated, Handler<> onComplete) {
    if (const auto* own = std::get_if<LifeBarFunction>(&params_.animation)) {
        // The caller's function takes over the whole step, and the walk goes no further until it
        // calls onComplete.
        return (*own)(*this, layer, fraction, animated, std::move(onComplete));
    }
    const auto kind = std::get<LifeBarAnimation>(params_.animation);
    // Layers count from 1 and the vector from 0. For a mask kind the layer number plays no part.
    DisplayObject& part = worksOnMask(kind) ? *fillGroup_ : *fillImages_[static_cast<std::size_t>(layer - 1)];
    TransitionParams goals = goalsFor(kind, part, fraction);
    goals.easing = params_.transition;
    goals.onComplete = std::move(onComplete);
    changePart(part, std::move(goals), animated);
}

TransitionParams QBLifeBar::goalsFor(LifeBarAnimation kind, const DisplayObject& part, double fraction) const {
    // Time is measured from where the part stands now, so a change that follows an interrupted one
    // is timed for the remaining way only.
    const auto timeFor = [&](Point from, Point to) { return travelTime(vectorNorm(to - from), params_.speed); };
    const Point place = placeAt(fraction);
    const Point scale = scaleAt(fraction, worksOnMask(kind) ? params_.maskScale : params_.fillScale);
    using enum LifeBarAnimation;
    switch (kind) {
        case kLifeBarAnimationMove: return {.x = place.x, .y = place.y, .time = timeFor(part.position(), place)};
        case kLifeBarAnimationMoveMask:
            return {.maskX = place.x, .maskY = place.y, .time = timeFor({part.maskX, part.maskY}, place)};
        case kLifeBarAnimationScaleFill:
            return {.xScale = scale.x, .yScale = scale.y, .time = timeFor({part.xScale, part.yScale}, scale)};
        case kLifeBarAnimationScaleMask:
            return {.maskScaleX = scale.x,
                    .maskScaleY = scale.y,
                    .time = timeFor({part.maskScaleX, part.maskScaleY}, scale)};
        case kLifeBarAnimationRotate: break;
    }
    // Rotation is the one kind that leaves the switch. Angles from 0 to 90 at a fraction of 0.25
    // give 22.5.
    const double angle = std::lerp(params_.initialAngle, params_.finalAngle, fraction);
    return {.rotation = angle, .time = travelTime(std::abs(angle - part.rotation), params_.speed)};
}

Point QBLifeBar::scaleAt(double fraction, Point full) const {
    const auto onAxis = [&](double orientation, double fullScale) {
        // Only an axis that the orientation uses follows the fraction: a horizontal bar of full
        // scale 1 at 0.4 gets 0.4 across and stays 1 high. A result of exactly zero is replaced by
        // a tiny scale.
        const double scale = (std::abs(orientation) >= 0.01 ? fraction : 1) * fullScale;
        return scale == 0 ? 0.00001 : scale;
    };
    return {onAxis(params_.orientation.x, full.x), onAxis(params_.orientation.y, full.y)};
}

}  // namespace qb

/*
 * Places, measures, hit-tests and removes display objects. Every placement goes through
 * `transform`, which joins position, scale, stretch, rotation and anchor; content coordinates come
 * from multiplying these maps up the chain of parents, and hit tests go down through their
 * inverses. Removal gathers the whole family, detaches its top, marks all members and only then
 * tells them.
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"
#include "engine/display/Mask.hpp"
#include "engine/display/Stage.hpp"

namespace engine {
namespace {

bool isRevealed(const Mask& mask, const Transform& placement, Point local) {
    return placement.isInvertible() && mask.reveals(placement.inverse().apply(local));
}

}  // namespace

DisplayObject::DisplayObject() : ticket_(runtime().objectCensus().enrol()) {}

void DisplayObject::setPosition(Point point) {
    x = point.x;
    y = point.y;
}

void DisplayObject::setAnchor(ReferencePoint point) {
    anchorX = anchorOf(point).x;
    anchorY = anchorOf(point).y;
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
    // Taken before the anchor moves, as it tells where the new anchor point lies now. An unscaled,
    // unturned 100 by 50 object centred at 0, 0 whose anchor moves to the corner at -50, -25 gets
    // that as its position.
    const Transform before = transform();
    moveAnchorTo(point);
    setPosition(before.apply(anchorPoint()));
}

void DisplayObject::setWidth(double width) {
    // The stretch is a factor: 200 over a natural width of 50 gives 4. A group keeps this factor
    // when its children change, so its width then changes too. With no natural width the old
    // factor stays.
    if (const double natural = localBounds().width(); natural > 0) stretch_.x = width / natural;
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height(); natural > 0) stretch_.y = height / natural;
}

Bounds DisplayObject::contentBounds() const {
    const Transform map = contentTransform();
    return boundsUnder(map).value_or(map.apply(Bounds{}));
}

Transform DisplayObject::transform() const {
    // While the stage stands still, as a frame is drawn, each object is placed once.
    const std::uint64_t span = Group::Unchanging::span();
    // Outside a span both numbers can be 0, so without the first test a stale or unset `placed_`
    // would be returned.
    if (span != 0 && placedIn_ == span) return placed_;
    const Transform placed =
        Transform::placing({x, y}, {xScale * stretch_.x, yScale * stretch_.y}, rotation, anchorPoint());
    if (span != 0) {
        placed_ = placed;
        placedIn_ = span;
    }
    return placed;
}

Transform DisplayObject::contentTransform() const {
    // The parent's map stands on the left, so the object's own is applied first.
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Transform DisplayObject::maskTransform() const {
    return Transform::placing({maskX, maskY}, {maskScaleX, maskScaleY}, maskRotation);
}

Point DisplayObject::anchorPoint() const {
    return localBounds().at({std::clamp(anchorX, 0.0, 1.0), std::clamp(anchorY, 0.0, 1.0)});
}

void DisplayObject::toFront() {
    // Descendants of a removed group still have a parent but are marked as removed, and `adopt`
    // does not accept those.
    if (parent_ && !isRemoved_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
    if (parent_ && !isRemoved_) parent_->insert(1, shared_from_this());
}

void DisplayObject::detach() {
    // The group's reference is handed to the stage, so the object outlives this call even if
    // nobody else holds it.
    if (parent_) stage().keepUntilFrameEnds(parent_->release(*this));
}

void DisplayObject::removeSelf() {
    if (isRemoved_) return;
    std::vector<Ref<DisplayObject>> family;
    // Gathered before anything changes. These references keep every member alive while listeners
    // run, and children come before their group, so they are told first.
    collectFamily(family);
    detach();
    // All are marked before any is told, so that no listener finds a half-removed group.
    for (const auto& member : family) {
        member->isRemoved_ = true;
        stage().keepUntilFrameEnds(member);
    }
    for (const auto& member : family) {
        guarded([&] { member->onRemoved(); });
        member->raiseEvent(RemovedEvent{});
    }
}

bool DisplayObject::dispatchTouch(TouchEvent event) {
    event.target = this;
    return dispatchEvent(event);
}

void DisplayObject::hitTest(Point inParent, std::vector<Ref<DisplayObject>>& hits) {
    // `isHitTestable` overrides both invisibility and zero alpha.
    if (!isHitTestable && (!isVisible || alpha <= 0)) return;
    const Transform map = transform();
    // An object scaled to zero has no inverse map and cannot be hit.
    if (!map.isInvertible()) return;
    const Point local = map.inverse().apply(inParent);
    if (mask && isHitTestMasked && !isRevealed(*mask, maskTransform(), local)) return;
    collectHits(local, hits);
}

void DisplayObject::collectHits(Point local, std::vector<Ref<DisplayObject>>& hits) {
    if (covers(local)) hits.push_back(shared_from_this());
}

void addToStage(Ref<DisplayObject> object) { stage().insert(std::move(object)); }

}  // namespace engine

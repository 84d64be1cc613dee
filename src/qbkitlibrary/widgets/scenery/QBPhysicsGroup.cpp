#include "qbkitlibrary/widgets/scenery/QBPhysicsGroup.hpp"

namespace qb {

QBPhysicsGroup::Shift& QBPhysicsGroup::Shift::operator=(double value) {
    stored_ = value;
    group_.shiftChildren();
    return *this;
}

QBPhysicsGroup::QBPhysicsGroup() {
    runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) { shiftChildren(); });
}

// The anchor takes back what the position adds, so that the group's origin stays on its parent's.
Point QBPhysicsGroup::anchorPoint() const {
    const Transform turnAndScale = Transform::placing({}, {xScale, yScale}, rotation);
    return turnAndScale.isInvertible() ? turnAndScale.inverse().apply(position()) : Point{};
}

void QBPhysicsGroup::shiftChildren() {
    const Point change = position() - std::exchange(applied_, position());
    if (change != Point{}) forEachChild([&](DisplayObject& child) { child.translate(change.x, change.y); });
}

}  // namespace qb

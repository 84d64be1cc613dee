#include "qbkitlibrary/runtime/TransitionTarget.hpp"

#include <array>

#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/TouchJoint.hpp"

namespace qb {
namespace {

using TargetProperty = TransitionTarget::Property;
using TargetGoal = std::optional<double> TransitionParams::*;

template <double DisplayObject::*field>
constexpr TargetProperty objectField(TargetGoal goal) {
    return {goal, [](const TransitionTarget& target) { return std::optional(target.object().*field); },
            [](const TransitionTarget& target, double value) { target.object().*field = value; }};
}

template <auto getter, auto setter>
constexpr TargetProperty objectExtent(TargetGoal goal) {
    return {goal, [](const TransitionTarget& target) { return std::optional((target.object().*getter)()); },
            [](const TransitionTarget& target, double value) { (target.object().*setter)(value); }};
}

Body* bodyOfTarget(const TransitionTarget& target) {
    const auto* world = findModule<Physics>();
    return world ? world->bodyOf(target.object()) : nullptr;
}

template <double Point::*axis>
Point withAxis(Point point, double value) {
    point.*axis = value;
    return point;
}

template <double Point::*axis>
constexpr TargetProperty bodyVelocity(TargetGoal goal) {
    return {goal,
            [](const TransitionTarget& target) {
                const Body* body = bodyOfTarget(target);
                return body ? std::optional(body->linearVelocity().*axis) : std::nullopt;
            },
            [](const TransitionTarget& target, double value) {
                Body* body = bodyOfTarget(target);
                if (body) body->setLinearVelocity(withAxis<axis>(body->linearVelocity(), value));
            }};
}

template <double Point::*axis>
constexpr TargetProperty jointTarget(TargetGoal goal) {
    return {goal, [](const TransitionTarget& target) { return std::optional(target.joint().target().*axis); },
            [](const TransitionTarget& target, double value) {
                target.moveTo(withAxis<axis>(target.joint().target(), value));
            }};
}

constexpr std::array kObjectProperties{
    objectField<&DisplayObject::x>(&TransitionParams::x),
    objectField<&DisplayObject::y>(&TransitionParams::y),
    objectExtent<&DisplayObject::width, &DisplayObject::setWidth>(&TransitionParams::width),
    objectExtent<&DisplayObject::height, &DisplayObject::setHeight>(&TransitionParams::height),
    objectField<&DisplayObject::xScale>(&TransitionParams::xScale),
    objectField<&DisplayObject::yScale>(&TransitionParams::yScale),
    objectField<&DisplayObject::alpha>(&TransitionParams::alpha),
    objectField<&DisplayObject::rotation>(&TransitionParams::rotation),
    objectField<&DisplayObject::maskX>(&TransitionParams::maskX),
    objectField<&DisplayObject::maskY>(&TransitionParams::maskY),
    objectField<&DisplayObject::maskScaleX>(&TransitionParams::maskScaleX),
    objectField<&DisplayObject::maskScaleY>(&TransitionParams::maskScaleY),
    objectField<&DisplayObject::maskRotation>(&TransitionParams::maskRotation),
    bodyVelocity<&Point::x>(&TransitionParams::vx),
    bodyVelocity<&Point::y>(&TransitionParams::vy),
};

constexpr std::array kJointProperties{
    jointTarget<&Point::x>(&TransitionParams::targetX),
    jointTarget<&Point::y>(&TransitionParams::targetY),
};

}  // namespace

TransitionTarget::TransitionTarget(const Weak<DisplayObject>& object)
    : lifetime_(object ? object->lifetime() : Lifetime{}), object_(object.get()) {}

TransitionTarget::TransitionTarget(TouchJoint& joint) : lifetime_(joint.lifetime()), joint_(&joint) {}

std::span<const TargetProperty> TransitionTarget::properties() const {
    if (joint_) return kJointProperties;
    return kObjectProperties;
}

ParametrizedCurve& TransitionTarget::curveIn(TransitionParams& params) const {
    return joint_ ? params.parametrizedCurveTarget : params.parametrizedCurve;
}

void TransitionTarget::moveTo(Point point) const { joint_ ? joint_->setTarget(point) : object_->setPosition(point); }

}  // namespace qb

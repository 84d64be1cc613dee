#include "qbkitlibrary/runtime/TransitionTarget.hpp"

#include <array>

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
};

}  // namespace

TransitionTarget::TransitionTarget(const Weak<DisplayObject>& object)
    : lifetime_(object ? object->lifetime() : Lifetime{}), object_(object.get()) {}

TransitionTarget::TransitionTarget(TouchJoint& joint) : joint_(&joint) {}

std::span<const TargetProperty> TransitionTarget::properties() const { return kObjectProperties; }

ParametrizedCurve& TransitionTarget::curveIn(TransitionParams& params) const {
    return joint_ ? params.parametrizedCurveTarget : params.parametrizedCurve;
}

void TransitionTarget::moveTo(Point point) const { object_->setPosition(point); }

}  // namespace qb

/*
 * Describes what can be tweened as tables of getters and setters that are built at compile time. A
 * target is either a display object or a joint, and `properties` hands out the table for its kind.
 * Each entry names its goal in `TransitionParams` and works on the target that is passed to it, so
 * the entries hold no state and one table serves all targets of a kind.
 */
#include "qbkitlibrary/runtime/TransitionTarget.hpp"

#include <array>

#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/TouchJoint.hpp"
#include "engine/time/TweenedProperties.hpp"

namespace qb {
namespace {

using TargetProperty = TransitionTarget::Property;
using TargetGoal = std::optional<double> TransitionParams::*;

constexpr const auto& kDisplayProperties = tweenedProperties<TransitionParams>;

// The index is a template parameter because a lambda that captured it could not become a plain
// function pointer.
template <std::size_t index>
constexpr TargetProperty displayProperty() {
    return {
        kDisplayProperties[index].goal,
        [](const TransitionTarget& target) { return std::optional(kDisplayProperties[index].get(target.object())); },
        [](const TransitionTarget& target, double value) { kDisplayProperties[index].set(target.object(), value); }};
}

// Null without a physics world; the velocity then reads as nothing and setting it has no effect.
Body* bodyOfTarget(const TransitionTarget& target) {
    const auto* world = findModule<Physics>();
    return world ? world->bodyOf(target.object()) : nullptr;
}

// Replaces one coordinate and keeps the other: (3, 4) with x set to 10 gives (10, 4).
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
                // The velocity is read afresh at each write, so that tweening `vx` keeps whatever
                // `vy` is at that moment.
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

// Puts the velocities after the display properties, and so they are set last.
template <std::size_t... indexes>
constexpr auto objectProperties(std::index_sequence<indexes...>) {
    return std::array{displayProperty<indexes>()..., bodyVelocity<&Point::x>(&TransitionParams::vx),
                      bodyVelocity<&Point::y>(&TransitionParams::vy)};
}

constexpr auto kObjectProperties = objectProperties(std::make_index_sequence<kDisplayProperties.size()>());

constexpr std::array kJointProperties{
    jointTarget<&Point::x>(&TransitionParams::targetX),
    jointTarget<&Point::y>(&TransitionParams::targetY),
};

}  // namespace

// The check keeps a null object from being dereferenced for its lifetime.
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

// Checks nothing itself: the raw pointers may be used only while `isMissing` is false.
void TransitionTarget::moveTo(Point point) const { joint_ ? joint_->setTarget(point) : object_->setPosition(point); }

}  // namespace qb

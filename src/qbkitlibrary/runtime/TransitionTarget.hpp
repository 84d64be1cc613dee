#pragma once

#include <optional>
#include <span>

#include "qbkitlibrary/runtime/TransitionParams.hpp"

namespace engine {
class TouchJoint;
}

namespace qb {

/// What a tween moves: a display object or a joint, neither of which it keeps alive.
class TransitionTarget {
public:
    /// One number that can be tweened. Reading gives nothing when the target turns out not to have it.
    struct Property {
        std::optional<double> TransitionParams::*goal;
        std::optional<double> (*get)(const TransitionTarget& target);
        void (*set)(const TransitionTarget& target, double value);
    };

    explicit TransitionTarget(const Weak<DisplayObject>& object);
    explicit TransitionTarget(TouchJoint& joint);

    /// Whether the target is destroyed or has left the display. Nothing else may be asked of a missing target.
    bool isMissing() const { return lifetime_.expired() || (object_ && object_->isRemoved()); }

    DisplayObject& object() const { return *object_; }
    TouchJoint& joint() const { return *joint_; }

    /// The properties of this kind of target, in the order in which they are set.
    std::span<const Property> properties() const;
    /// The curve among the parameters that is meant for this kind of target.
    ParametrizedCurve& curveIn(TransitionParams& params) const;
    /// Puts the object, or the joint's target point, there.
    void moveTo(Point point) const;

private:
    Lifetime lifetime_;
    DisplayObject* object_ = nullptr;
    TouchJoint* joint_ = nullptr;
};

}  // namespace qb

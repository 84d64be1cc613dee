#pragma once

#include "engine/physics/Body.hpp"

class b2MouseJoint;

namespace engine {

/// Pulls one point of a body towards a target, like a stiff spring, for as long as both the joint and the body exist.
/// Its points are in content coordinates.
class TouchJoint : public Owner {
public:
    /// Takes hold of the body at `anchor`, which is also the first target.
    TouchJoint(Body& body, Point anchor);
    ~TouchJoint() override;
    TouchJoint(const TouchJoint&) = delete;
    TouchJoint& operator=(const TouchJoint&) = delete;

    Point target() const { return target_; }
    void setTarget(Point target);

    /// In newtons; a thousand times the body's mass at first.
    void setMaxForce(double force);
    /// The spring's frequency in hertz (5 at first) and its damping ratio (0.7 at first; at 1 it does not swing).
    void setSpring(double frequency, double dampingRatio);

private:
    Weak<Body> body_;
    b2MouseJoint* joint_ = nullptr;  // Goes with the body.
    Point target_;
};

}  // namespace engine

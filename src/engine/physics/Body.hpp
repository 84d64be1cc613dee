#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Owner.hpp"

class b2Body;

namespace engine {

class DisplayObject;

/// Where an object's `x`, `y` lie in content coordinates, and so where its body is.
Point contentPositionOf(const DisplayObject& object);

/// What the physics moves in place of a display object; `Physics::addBody` makes it. Speeds are per second.
class Body : public Owner {
public:
    Body(DisplayObject& object, b2Body& body);
    ~Body() override;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    /// In degrees, clockwise.
    void setAngularVelocity(double degrees);

    void setLinearDamping(double damping);
    void setAngularDamping(double damping);
    void setGravityScale(double scale);
    void setFixedRotation(bool isFixed);
    /// Keeps a fast body from passing through other dynamic ones.
    void setBullet(bool isBullet);
    /// Makes every part a sensor, or none.
    void setSensor(bool isSensor);

    /// Pushes for one tick, in newtons, at a point in content coordinates.
    void applyForce(Point force, Point at);

private:
    friend class Physics;
    friend class TouchJoint;

    /// Takes over what the program has done to the object since the last step.
    void followObject();
    /// Hands the object what the step has done to the body.
    void leadObject();

    Weak<DisplayObject> object_;
    b2Body& body_;
    Point position_;  // Where both were when they last agreed.
    double rotation_ = 0;
};

}  // namespace engine

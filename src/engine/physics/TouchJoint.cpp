#include "engine/physics/TouchJoint.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/base/Error.hpp"
#include "engine/physics/Units.hpp"

namespace engine {
namespace {

/// Box2D wants two bodies for every joint. The world's oldest one, the last of its list, has no parts and never moves.
b2Body* groundOf(b2World& world) {
    b2Body* body = world.GetBodyList();
    while (body->GetNext()) body = body->GetNext();
    return body;
}

}  // namespace

TouchJoint::TouchJoint(Body& body, Point anchor) : body_(body), target_(anchor) {
    expect(units::isFinite(anchor), "ERROR : TouchJoint - the anchor is not a finite point");
    body.followObject();
    b2World& world = *body.body_.GetWorld();
    b2MouseJointDef definition;
    definition.bodyA = groundOf(world);
    definition.bodyB = &body.body_;
    definition.target = units::toMetres<b2Vec2>(anchor);
    definition.maxForce = 1000 * body.body_.GetMass();
    joint_ = dynamic_cast<b2MouseJoint*>(world.CreateJoint(&definition));
    setSpring(5, 0.7);
}

TouchJoint::~TouchJoint() {
    if (body_) body_->body_.GetWorld()->DestroyJoint(joint_);
}

void TouchJoint::setTarget(Point target) {
    if (!units::isFinite(target)) return;
    target_ = target;
    if (body_) joint_->SetTarget(units::toMetres<b2Vec2>(target));
}

void TouchJoint::setMaxForce(double force) {
    if (body_) joint_->SetMaxForce(static_cast<float>(std::max(force, 0.0)));
}

void TouchJoint::setSpring(double frequency, double dampingRatio) {
    if (!body_) return;
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, static_cast<float>(frequency), static_cast<float>(dampingRatio),
                      joint_->GetBodyA(), joint_->GetBodyB());
    joint_->SetStiffness(stiffness);
    joint_->SetDamping(damping);
}

}  // namespace engine

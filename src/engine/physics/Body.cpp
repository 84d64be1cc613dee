#include "engine/physics/Body.hpp"

#include <box2d/box2d.h>

#include "engine/display/Group.hpp"
#include "engine/physics/Units.hpp"

namespace engine {

using namespace units;

Point contentPositionOf(const DisplayObject& object) {
    return object.parent() ? object.parent()->localToContent(object.position()) : object.position();
}

Body::Body(DisplayObject& object, b2Body& body) : object_(object), body_(body) {
    body_.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    followObject();
}

Body::~Body() { body_.GetWorld()->DestroyBody(&body_); }

Point Body::linearVelocity() const { return toPoints(body_.GetLinearVelocity()); }

void Body::setLinearVelocity(Point velocity) {
    if (isFinite(velocity)) body_.SetLinearVelocity(toMetres<b2Vec2>(velocity));
}

void Body::setAngularVelocity(double degrees) {
    if (std::isfinite(degrees)) body_.SetAngularVelocity(toRadians(degrees));
}

void Body::setLinearDamping(double damping) { body_.SetLinearDamping(static_cast<float>(damping)); }

void Body::setAngularDamping(double damping) { body_.SetAngularDamping(static_cast<float>(damping)); }

void Body::setGravityScale(double scale) { body_.SetGravityScale(static_cast<float>(scale)); }

void Body::setFixedRotation(bool isFixed) { body_.SetFixedRotation(isFixed); }

void Body::setBullet(bool isBullet) { body_.SetBullet(isBullet); }

void Body::setSensor(bool isSensor) {
    for (b2Fixture* part = body_.GetFixtureList(); part; part = part->GetNext()) part->SetSensor(isSensor);
}

void Body::applyForce(Point force, Point at) {
    if (!isFinite(force) || !isFinite(at)) return;
    followObject();
    body_.ApplyForce({static_cast<float>(force.x), static_cast<float>(force.y)}, toMetres<b2Vec2>(at), true);
}

void Body::followObject() {
    if (!object_) return;
    const Point position = contentPositionOf(*object_);
    const double rotation = object_->rotation;
    if ((position == position_ && rotation == rotation_) || !isFinite(position) || !std::isfinite(rotation)) return;
    body_.SetTransform(toMetres<b2Vec2>(position), toRadians(rotation));
    position_ = position;
    rotation_ = rotation;
}

void Body::leadObject() {
    // A body at rest leaves its object alone, which would otherwise pick up the rounding of single precision.
    if (body_.GetLinearVelocity() != b2Vec2_zero || body_.GetAngularVelocity() != 0) {
        const Point position = toPoints(body_.GetPosition());
        object_->setPosition(object_->parent() ? object_->parent()->contentToLocal(position) : position);
        if (body_.GetAngularVelocity() != 0) object_->rotation = toDegrees(body_.GetAngle());
    }
    position_ = contentPositionOf(*object_);
    rotation_ = object_->rotation;
}

}  // namespace engine

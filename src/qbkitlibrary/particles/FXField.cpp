/*
 * Applies a circular field to particles. For each particle, `affect` checks that the field
 * applies, reports entering and leaving if there is a listener, and works out a power that fades
 * towards the edge. It then changes the speed of a plain particle through `steer`, or acts on a
 * physics body through `push`. A plain particle must have made its own step first, because that
 * step is redone here.
 */
#include "qbkitlibrary/particles/FXField.hpp"

#include "engine/display/Shapes.hpp"
#include "engine/physics/Physics.hpp"
#include "qbkitlibrary/particles/Heading.hpp"

namespace qb {
namespace {

constexpr Color kFieldColor{0, 1, 1};
// Nearer than this nothing is attracted, or particles would tremble about the centre.
constexpr double kCalmRadius = 16;
// A body takes a force; any other particle takes a change of its speed, which is this much smaller.
constexpr double kForcePerSpeed = 1500;

bool isInCalm(Point outward) { return std::hypot(outward.x, outward.y) <= kCalmRadius; }

// The corners are for a radius of 1, with the tip at (0, -1), so the scaled arrow touches the top
// of the circle and shows rotation 0. The first corner is repeated to close the outline.
std::vector<Point> fieldArrow(double radius) {
    std::vector<Point> corners{{-0.2, 0},   {-0.2, -0.5}, {-0.5, -0.5}, {0, -1},
                               {0.5, -0.5}, {0.2, -0.5},  {0.2, 0},     {-0.2, 0}};
    for (Point& corner : corners) corner = corner * radius;
    return corners;
}

}  // namespace

FXField::FXField(std::string name, const FXFieldParams& params)
    : mode(params.mode), strength(params.strength), radius(params.radius), fxID(params.fxID), name_(std::move(name)) {
    setPosition({params.x, params.y});
    isVisible = params.visible;

    const auto circle = emplace<Circle>(Point{}, radius);
    circle->setFillColor(kFieldColor.withAlpha(0.25));
    circle->strokeWidth = 2;
    circle->strokeColor = kFieldColor;
    // These are the two modes that use the field's rotation, which turns the arrow along with the
    // group.
    if (mode == FXMode::directionalPull || mode == FXMode::redirection) {
        const auto arrow = emplace<Line>(fieldArrow(radius));
        arrow->strokeWidth = 3;
        arrow->strokeColor = kFieldColor;
    }
}

void FXField::affect(Particle& particle, const ParticleTime& time) {
    if (!enabled || isRemoved() || fxID != particle.type->properties.fxID || !particle.isOnDisplay()) return;
    const Point outward = particle.object->position() - position();
    const double distance = std::hypot(outward.x, outward.y);
    if (distance > radius) {
        // Leaving counts only for the field that the particle has on record, so being outside this
        // one does not wipe out its stay in another.
        if (listener_ && particle.currFXField.get() == this) {
            particle.currFXField = nullptr;
            report(FXFieldEvent::Phase::leave, particle);
        }
        return;
    }
    // This field goes on record whatever was there before, but entering is reported only if the
    // particle had no field.
    if (listener_ && !std::exchange(particle.currFXField, this)) report(FXFieldEvent::Phase::enter, particle);

    if (mode == FXMode::kill) particle.killTime = time.now;
    // With radius 100 and strength 3000, a particle 25 from the centre gets 0.75 * 3000 = 2250,
    // and one on the edge gets 0. A radius of 0 lets in only a distance of 0, and the test avoids
    // dividing by it.
    const double power = (radius > 0 ? 1 - distance / radius : 1) * strength;
    if (!particle.isPhysicsParticle) {
        steer(particle, outward, power / kForcePerSpeed);
        // Starting from `lastPosition` replaces the step already taken with one at the new speed,
        // instead of adding a second step.
        particle.object->setPosition(particle.lastPosition + particle.speed * time.elapsed.count());
    } else if (Body* body = particle.body()) {
        push(*body, contentPositionOf(*particle.object), outward, power);
    }
}

void FXField::report(FXFieldEvent::Phase phase, Particle& particle) {
    raiseEvent(FXFieldEvent{phase, *this, particle, particle.object->x, particle.object->y, particle.type->name});
}

void FXField::steer(Particle& particle, Point outward, double power) const {
    Point& speed = particle.speed;
    switch (mode) {
        case FXMode::attraction:
            // The pull grows with the distance while the power shrinks with it. At radius 100 and
            // strength 3000 the speed changes by 37.5 at distance 25, by 50 at 50 and by 37.5
            // again at 75.
            if (!isInCalm(outward)) speed = speed - outward * power;
            break;
        case FXMode::repulsion: {
            // Each axis keeps its amount of speed but takes its sign and share from the way out;
            // `power` plays no part. With outward (3, 4), bounciness 1 and speed (-100, 50), the
            // result is (60, 40).
            const Point away = unitHeading(headingOf(outward)) * particle.type->properties.bounciness;
            speed = {away.x * std::abs(speed.x), away.y * std::abs(speed.y)};
            break;
        }
        // Moves the speed towards a vector of length 1 by the share `power`: at 0.5, speed (0, 1)
        // under rotation 90 becomes (0.5, 0.5).
        case FXMode::directionalPull: speed = speed + (unitHeading(rotation) - speed) * power; break;
        // Particle speeds are per millisecond, so strength 300 gives 0.3. A body's velocity in
        // `push` takes the strength undivided.
        case FXMode::redirection: speed = unitHeading(rotation) * (strength / 1000); break;
        case FXMode::kill: break;
    }
}

void FXField::push(Body& body, Point at, Point outward, double power) const {
    switch (mode) {
        case FXMode::attraction:
            if (!isInCalm(outward)) body.applyForce(outward * -power, at);
            break;
        case FXMode::repulsion: body.applyForce(outward * power, at); break;
        case FXMode::directionalPull: body.applyForce(unitHeading(rotation) * power, at); break;
        case FXMode::redirection: body.setLinearVelocity(unitHeading(rotation) * strength); break;
        case FXMode::kill: break;
    }
}

}  // namespace qb

/*
 * Carries one particle through a step of its life. `advance` moves, scales and fades a plain
 * particle, while one with a physics body only has its direction and opacity changed here.
 * `settle` then recolours it and deals with the edges of the draw area; it has to follow
 * `advance`, whose saved `lastPosition` a bounce returns to. Nothing is removed here: a particle
 * whose life is over gets the current time as its `killTime`.
 */
#include "qbkitlibrary/particles/Particle.hpp"

#include "engine/physics/Physics.hpp"
#include "qbkitlibrary/particles/Heading.hpp"

namespace qb {
namespace {

constexpr double kVanished = 0.01;
// The part of the remaining turn that smooth wandering makes at each step.
constexpr double kSteeringShare = 1.0 / 8;

/// How opacity or scale runs over a life: in at one speed, then out at another.
struct Envelope {
    // Where a looping value starts again after it has fallen below this.
    double start;
    double inSpeed;
    double outSpeed;
    // How long a loop that has started again waits before it goes out once more.
    Millis outDelay;
    bool loops;

    /// Advances the value; false when it has vanished for good.
    bool advance(double& value, Millis& outTime, const ParticleTime& time) const {
        // With an `outSpeed` of 0 the value stays in its first phase for good. Both speeds are
        // added, so a value falls only at a negative one.
        const bool isGoingOut = outSpeed != 0 && hasReached(time.now, outTime);
        value += time.amountOf(isGoingOut ? outSpeed : inSpeed);
        if (!isGoingOut) return true;
        if (!loops) return value >= kVanished;
        // With a start of 0.2, a value that sinks to 0.18 is set back to 0.2 and uses `inSpeed`
        // again until the new `outTime`.
        if (value < start) {
            value = start;
            outTime = time.now + outDelay;
        }
        return true;
    }
};

/// Once each interval, picks a new direction near the given one; says whether it has.
bool pickDirection(Particle& particle, double near, Millis now) {
    const ParticleProperties& type = particle.type->properties;
    // The interval comes first here, so the test holds while it is still as long as the time since
    // the last pick, which means it is too early.
    if (hasReached(type.randomMotionInterval, now - particle.lastRandomMotion)) return false;
    particle.lastRandomMotion = now;
    // The amount is the whole width of the spread: 40 around a direction of 90 gives 70 to 110.
    particle.nextRandomDir = near + randomSource().between(-0.5, 0.5) * type.randomMotionAmount;
    return true;
}

void wander(Particle& particle, RandomMotion mode, Millis now) {
    if (mode == RandomMotion::smooth) {
        pickDirection(particle, particle.currRandomDir, now);
        // Closes an eighth of the gap at each step, whether or not a new direction was picked:
        // from 0 towards 80 it goes to 10, then to 18.75.
        particle.currRandomDir += (particle.nextRandomDir - particle.currRandomDir) * kSteeringShare;
        particle.speed = turnedTo(particle.speed, particle.currRandomDir);
    } else if (mode == RandomMotion::jumps && pickDirection(particle, particle.nextRandomDir, now)) {
        particle.speed = turnedTo(particle.speed, particle.nextRandomDir);
    }
}

void wanderAsBody(Particle& particle, Millis now) {
    // For a body, every mode but `off` works as jumps; there is no smooth turning.
    if (particle.type->properties.randomMotionMode == RandomMotion::off) return;
    Body* body = particle.body();
    if (body && pickDirection(particle, particle.nextRandomDir, now)) {
        body->setLinearVelocity(turnedTo(body->linearVelocity(), particle.nextRandomDir));
    }
}

void fly(Particle& particle, const ParticleProperties& type, const ParticleTime& time) {
    DisplayObject& object = *particle.object;
    // Saved before the move, because the orientation below, a bounce in `meetEdges` and a field's
    // renewed step all start from it.
    particle.lastPosition = object.position();
    object.setPosition(object.position() + particle.speed * (time.elapsed.count() * particle.emitterScale));
    particle.speed = particle.speed * (1 + time.amountOf(type.velocityChange));
    wander(particle, type.randomMotionMode, time.now);
    // Weight is added after wandering, which would otherwise turn the pull along with the rest of
    // the speed. Positive y is down the screen.
    particle.speed.y += time.elapsed.count() * particle.weight;

    if (type.autoOrientation) {
        // The difference points backwards, hence the half turn. After a move to the right it is
        // (-5, 0), whose heading is 270, and 270 - 180 gives 90, which is right.
        object.rotation = headingOf(particle.lastPosition - object.position()) - 180;
    } else {
        object.rotation += time.amountOf(type.rotationChange);
    }
}

void grow(Particle& particle, const ParticleProperties& type, const ParticleTime& time) {
    const Envelope envelope{type.scaleStart, type.scaleInSpeed, type.scaleOutSpeed, type.scaleOutDelay,
                            type.scaleLoop.value_or(false)};
    if (!envelope.advance(particle.scale, particle.scaleOutTime, time)) particle.killTime = time.now;
    // A `scaleMax` of 0 or less sets no limit. The cap is stored, so a later shrinking starts from
    // the capped value.
    if (type.scaleMax > 0) particle.scale = std::min(particle.scale, type.scaleMax);
    particle.object->setScale(particle.emitterScale * particle.scale);
}

// Whether the particle has faded out is decided before the bounds are applied. If the bounds
// cross, the upper one wins: a minimum of 0.8 and a maximum of 0.5 give 0.5.
void fade(Particle& particle, const ParticleProperties& type, const ParticleTime& time) {
    const Envelope envelope{type.alphaStart, type.fadeInSpeed, type.fadeOutSpeed, type.fadeOutDelay,
                            type.fadeLoop.value_or(false)};
    if (!envelope.advance(particle.alpha, particle.fadeOutTime, time)) particle.killTime = time.now;
    // Not std::clamp: both bounds are drawn at random and may cross.
    particle.alpha = std::min(std::max(particle.alpha, particle.alphaMin), particle.alphaMax);
    // The emitter's opacity affects what is shown, not the particle's life: 0.02 * 0.4 = 0.008 is
    // drawn as 0, while `alpha` stays 0.4.
    const double shown = particle.emitterAlpha * particle.alpha;
    particle.object->alpha = shown > kVanished ? shown : 0;
}

void recolor(Colorable& fill, const Color& change, const ParticleTime& time) {
    const auto changed = [&](double value, double rate) { return std::clamp(value + time.amountOf(rate), 0.0, 255.0); };
    const Color color = fill.fillColor();
    fill.setFillColor({changed(color.r, change.r), changed(color.g, change.g), changed(color.b, change.b)});
}

void meetEdges(Particle& particle, const ParticleProperties& type, Millis now) {
    DisplayObject& object = *particle.object;
    // The area is compared in content coordinates, while the bounce below sets the position in
    // those of the parent.
    const Point at = object.parent()->localToContent(object.position());
    // `drawArea` must be set for any type that bounces or is killed outside the screen.
    const Bounds& area = *type.drawArea;
    const auto meet = [&](bool bounces, double& position, double last, double& speed) {
        // A bounce takes precedence over being killed. With bounciness 0.5, a speed of 0.4 becomes
        // -0.2. Bodies do not bounce here, so `killOutsideScreen` can still end them.
        if (bounces && !particle.isPhysicsParticle) {
            speed *= -type.bounciness;
            position = last;
        } else if (type.killOutsideScreen) {
            particle.killTime = now;
        }
    };
    // One axis is handled per step: a particle past a corner meets the side edge first, and the
    // top or bottom edge at a later step if it is still outside.
    if (at.x < area.xMin || at.x > area.xMax) {
        meet(type.bounceX, object.x, particle.lastPosition.x, particle.speed.x);
    } else if (at.y < area.yMin || at.y > area.yMax) {
        meet(type.bounceY, object.y, particle.lastPosition.y, particle.speed.y);
    }
}

}  // namespace

// Callers must allow for null, which is the answer for every particle that is not a physics
// particle.
Body* Particle::body() const { return isPhysicsParticle ? physics().bodyOf(*object) : nullptr; }

void Particle::advance(const ParticleTime& time) {
    if (isPhysicsParticle) {
        wanderAsBody(*this, time.now);
    } else {
        fly(*this, type->properties, time);
        grow(*this, type->properties, time);
    }
    fade(*this, type->properties, time);
}

void Particle::settle(const ParticleTime& time) {
    const ParticleProperties& properties = type->properties;
    if (properties.colorChange) recolor(*fill, *properties.colorChange, time);
    if (properties.killOutsideScreen || properties.bounceX || properties.bounceY) {
        meetEdges(*this, properties, time.now);
    }
}

}  // namespace qb

#pragma once

#include "qbkitlibrary/particles/ParticleProperties.hpp"

namespace engine {
class Body;
}

namespace qb {

class FXField;

/// The moment of one frame step.
struct ParticleTime {
    Millis now{};      ///< On the particle engine's clock.
    Millis elapsed{};  ///< Since the last step, times the time scale.

    /// How much a rate per second comes to in this step.
    double amountOf(double perSecond) const { return perSecond * elapsed.count() * 0.001; }
};

/// A live particle: a display object and what moves it. It reads its type at every step.
struct Particle {
    Ref<DisplayObject> object;
    Colorable* fill = nullptr;  ///< The same object, as what takes the colour.
    Ref<const ParticleType> type;
    std::string emitterName;

    Point speed;        ///< Points per millisecond.
    double weight = 0;  ///< What each millisecond adds to the downward speed.
    Point lastPosition;
    double alpha = 1;  ///< Before the emitter's is applied; so is `scale`.
    double alphaMin = 0;
    double alphaMax = 1;
    double scale = 1;
    double emitterAlpha = 1;
    double emitterScale = 1;

    Millis killTime{};
    Millis fadeOutTime{};
    Millis scaleOutTime{};
    Millis lastRandomMotion{-1000};
    double nextRandomDir = 0;
    double currRandomDir = 0;

    Weak<const FXField> currFXField;  ///< The field that it counts as inside.
    bool isPhysicsParticle = false;
    bool announcesDeath = false;

    /// False once it, or the group that held it, is gone from the display.
    bool isOnDisplay() const { return !object->isRemoved() && object->parent(); }
    /// The body of a physics particle, or null.
    Body* body() const;

    /// Moves, scales, turns and fades it.
    void advance(const ParticleTime& time);
    /// What follows the fields: changes its colour, and bounces or dooms it at the edges of its area.
    void settle(const ParticleTime& time);
};

/// Raised on the runtime for a particle whose emitter had a listener at its birth, while it is still in its slot.
struct ParticleKilledEvent {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double alpha = 0;
    double scale = 0;
    double xSpeed = 0;  ///< Points per millisecond.
    double ySpeed = 0;
    std::string typeName;
    int particleIndex = 0;
    std::string emitterName;
};

}  // namespace qb

#pragma once

#include <string>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Json.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

/// A value that each particle draws anew, evenly from `mean - variance` to `mean + variance`.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

/// What an `Emitter` emits. Times are in seconds, lengths in points and angles in degrees, 90 being down.
struct EmitterParams {
    /// `gravity` particles fly freely; `radius` particles circle the emitter.
    enum class Type { gravity, radius };

    std::string textureFileName;  ///< Relative to the resources; without one nothing is drawn.
    Type emitterType = Type::gravity;
    BlendMode blendMode = BlendMode::normal;
    int maxParticles = 0;  ///< Alive at once. They are born evenly over a lifespan.
    double duration = -1;  ///< Of the emission; negative for no end.

    Varying<double> particleLifespan;
    Point sourcePositionVariance;
    Varying<double> angle;
    Varying<double> startParticleSize;
    Varying<double> finishParticleSize;
    Varying<double> rotationStart;
    Varying<double> rotationEnd;
    Varying<Color> startColor{{1, 1, 1, 1}, {0, 0, 0, 0}};
    Varying<Color> finishColor{{1, 1, 1, 1}, {0, 0, 0, 0}};

    Varying<double> speed;
    Point gravity;
    Varying<double> radialAcceleration;
    Varying<double> tangentialAcceleration;

    Varying<double> maxRadius;  ///< At birth.
    Varying<double> minRadius;  ///< At death.
    Varying<double> rotatePerSecond;

    /// Reads a particle file's flat object. A member that is missing or of the wrong type keeps its default.
    static EmitterParams fromJson(const Json& json);
};

}  // namespace engine

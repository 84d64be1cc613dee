#pragma once

#include "engine/base/Random.hpp"
#include "engine/display/particles/EmitterParams.hpp"

namespace engine {

/// One particle of an `Emitter`, in the emitter's coordinates.
class Particle {
public:
    /// Draws the particle's traits from the parameters.
    Particle(const EmitterParams& params, Random& random);

    /// Ages and moves the particle.
    void advance(const EmitterParams& params, double seconds);

    bool isAlive() const { return age_ < lifespan_; }
    Point position() const { return position_; }
    double size() const { return now(size_); }
    double rotation() const { return now(rotation_); }
    Color color() const { return {now(red_), now(green_), now(blue_), now(alpha_)}; }

private:
    /// A trait that changes evenly from birth to death.
    struct Course {
        double start = 0;
        double finish = 0;
    };

    double now(Course course) const { return course.start + (course.finish - course.start) * age_ / lifespan_; }

    double age_ = 0;
    double lifespan_;
    double angle_;
    double degreesPerSecond_;
    double radialAcceleration_;
    double tangentialAcceleration_;
    Point position_;
    Point velocity_;
    Course radius_, size_, rotation_, red_, green_, blue_, alpha_;
};

}  // namespace engine

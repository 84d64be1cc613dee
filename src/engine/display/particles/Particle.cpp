/*
 * Gives a particle its random traits at birth and moves it through its life. The constructor makes
 * all the random draws; advance then works from age, angle and velocity alone, placing the
 * particle on its circle or integrating its flight.
 */
#include "engine/display/particles/Particle.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Point headingAt(double degrees) { return Transform::placing({}, {1, 1}, degrees).apply(Point{1, 0}); }

}  // namespace

Particle::Particle(const EmitterParams& params, Random& random) {
    const auto draw = [&](Varying<double> value) { return value.mean + value.variance * random.between(-1, 1); };
    // Clamped after the draw: a mean of 0.9 with a variance of 0.3 can draw 1.2, which becomes 1.
    const auto channel = [&](double Color::*member) {
        const auto drawFrom = [&](const Varying<Color>& color) {
            return std::clamp(draw({color.mean.*member, color.variance.*member}), 0.0, 1.0);
        };
        return Course{drawFrom(params.startColor), drawFrom(params.finishColor)};
    };

    // Each draw takes the generator's next value, so a new order here changes the traits that a
    // given sequence yields.
    lifespan_ = draw(params.particleLifespan);
    angle_ = draw(params.angle);
    degreesPerSecond_ = draw(params.rotatePerSecond);
    radialAcceleration_ = draw(params.radialAcceleration);
    tangentialAcceleration_ = draw(params.tangentialAcceleration);
    position_ = {draw({0, params.sourcePositionVariance.x}), draw({0, params.sourcePositionVariance.y})};
    velocity_ = headingAt(angle_) * draw(params.speed);
    radius_ = {draw(params.maxRadius), draw(params.minRadius)};
    size_ = {std::max(0.0, draw(params.startParticleSize)), std::max(0.0, draw(params.finishParticleSize))};
    rotation_ = {draw(params.rotationStart), draw(params.rotationEnd)};
    red_ = channel(&Color::r);
    green_ = channel(&Color::g);
    blue_ = channel(&Color::b);
    alpha_ = channel(&Color::a);
}

void Particle::advance(const EmitterParams& params, double seconds) {
    age_ += seconds;
    // Past the lifespan, now() would overshoot the finish values.
    if (!isAlive()) return;
    if (params.emitterType == EmitterParams::Type::radius) {
        // Worked out from the age, not step by step, so no error builds up.
        position_ = headingAt(angle_ + degreesPerSecond_ * age_) * now(radius_);
        return;
    }
    const double distance = std::hypot(position_.x, position_.y);
    // At the very centre no direction is outward, and dividing by the distance would fail.
    const Point outward = distance > 0 ? position_ * (1 / distance) : Point{};
    const Point acceleration =
        params.gravity + outward * radialAcceleration_ + Point{-outward.y, outward.x} * tangentialAcceleration_;
    // Uses the velocity from before this step: at speed 10 and acceleration 20, half a second
    // moves it 5 + 2.5 = 7.5.
    position_ = position_ + velocity_ * seconds + acceleration * (seconds * seconds / 2);
    velocity_ = velocity_ + acceleration * seconds;
}

}  // namespace engine

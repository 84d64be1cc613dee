/*
 * Ages, removes and emits particles on each frame event, and draws the living ones as textured
 * quads. The state governs `advance`: a pause freezes everything, while a stop ends the births and
 * lets the particles already out live on.
 */
#include "engine/display/particles/Emitter.hpp"

#include "engine/Runtime.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

Emitter::Emitter(EmitterParams params)
    : params_(std::move(params)),
      texture_(params_.textureFileName.empty() ? nullptr : require<Textures>().load(params_.textureFileName).texture),
      random_(static_cast<std::uint64_t>(randomSource().integer(0, 1 << 30))) {
    blendMode = params_.blendMode;
    ticking_ = runtime().addEventListener<EnterFrameEvent>(
        *this, [this](const EnterFrameEvent&) { advance(Seconds(tickLength).count()); });
}

void Emitter::start() {
    // Going on from a pause keeps the time already emitted; any other start counts the duration
    // from 0.
    if (std::exchange(state_, State::playing) != State::paused) emittedFor_ = 0;
}

void Emitter::stop() { state_ = State::stopped; }

void Emitter::pause() {
    if (state_ == State::playing) state_ = State::paused;
}

void Emitter::advance(double seconds) {
    if (state_ == State::paused) return;
    for (Particle& particle : particles_) particle.advance(params_, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return !particle.isAlive(); });
    if (state_ != State::playing) return;

    emit(seconds);
    emittedFor_ += seconds;
    // A negative duration emits without end.
    if (params_.duration >= 0 && emittedFor_ >= params_.duration) state_ = State::stopped;
}

void Emitter::emit(double seconds) {
    if (params_.maxParticles <= 0) return;
    // A mean lifespan of 2 s and 100 particles give a birth every 0.02 s. Taking at least the
    // tick's length keeps the interval above 0 and limits the births in one tick to about
    // `maxParticles`.
    const double interval = std::max(params_.particleLifespan.mean, seconds) / params_.maxParticles;
    for (; untilNextBirth_ < seconds; untilNextBirth_ += interval) {
        // A birth that finds no room is skipped, but its time still passes, so none pile up for
        // later.
        if (std::cmp_greater_equal(particleCount(), params_.maxParticles)) continue;
        // Each is as old as its share of the tick, or a stream would come in clumps.
        Particle particle(params_, random_);
        // A particle due 0.01 s into a tick of 0.03 s is advanced by 0.02 s, and is dropped if it
        // does not outlive that.
        particle.advance(params_, seconds - untilNextBirth_);
        if (particle.isAlive()) particles_.push_back(particle);
    }
    // Makes the time of the next birth count from the start of the next tick.
    untilNextBirth_ -= seconds;
}

void Emitter::draw(DrawContext& context) const {
    if (!texture_) return;
    Paint paint{.texture = texture_};
    for (const Particle& particle : particles_) {
        paint.color = particle.color();
        const Point size{particle.size(), particle.size()};
        // The unit square is placed by its middle, so a particle turns and grows about its
        // position.
        context.addQuad(unitSquare, paint,
                        Transform::placing(particle.position(), size, particle.rotation(), {0.5, 0.5}));
    }
}

}  // namespace engine

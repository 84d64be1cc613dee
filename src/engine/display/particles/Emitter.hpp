#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/particles/Particle.hpp"

namespace engine {

class Texture;

/// Emits particles, from the moment that it is made. They move with it, take no touches and add nothing to its bounds.
class Emitter : public DisplayObject {
public:
    /// Once `stopped`, the particles that are out live to their end; while `paused`, they stand still.
    enum class State { playing, paused, stopped };

    explicit Emitter(EmitterParams params);

    /// Goes on after a pause; otherwise emits for the whole duration anew.
    virtual void start();
    virtual void stop();
    virtual void pause();

    State state() const { return state_; }
    const EmitterParams& params() const { return params_; }
    std::size_t particleCount() const { return particles_.size(); }

    Bounds localBounds() const override { return {}; }
    void draw(DrawContext& context) const override;

protected:
    bool covers(Point) const override { return false; }
    void onRemoved() override { ticking_.remove(); }

private:
    void advance(double seconds);
    void emit(double seconds);

    EmitterParams params_;
    Ref<Texture> texture_;
    Random random_;  // Its own, so that how many particles there are does not change the luck of the game.
    std::vector<Particle> particles_;
    State state_ = State::playing;
    double emittedFor_ = 0;
    double untilNextBirth_ = 0;
    Listener ticking_;
};

}  // namespace engine

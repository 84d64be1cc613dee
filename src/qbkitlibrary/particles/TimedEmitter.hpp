#pragma once

#include "engine/display/particles/Emitter.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {

class TimedEmitter;

/// Raised on an emitter that was started, for as long as it is on the display.
struct EmitterEvent {
    enum class Phase {
        stopped,  ///< The emission is over.
        ended,    ///< The last particles have died too.
    };

    Phase phase = Phase::stopped;
    TimedEmitter* target = nullptr;
};

struct EmitterCompletion {
    std::function<void()> callback;
    bool keepAlive = false;  ///< Leaves the emitter on the display.
};

/// An emitter of the engine that tells when it has stopped and ended. Like any, it emits from the moment that it is
/// made, but it keeps time only from a `start` on.
class TimedEmitter : public Emitter, public TimerControls {
public:
    using Emitter::Emitter;

    /// Emits, for the file's duration if it has one. An end that was still to come is forgotten.
    void start() override;
    /// Ends the emission and the emitter's timers.
    void stop() override;
    /// Holds the emitter and its timers.
    void pause() override;
    /// Lets the timers go on, and the emission if it was started.
    void resume();

    /// True from a start until the end or a stop.
    bool started() const { return started_; }
    /// At the next end, calls back and removes the emitter.
    void addOnCompleteToEmmiter(const EmitterCompletion& params = {});

private:
    void awaitEnd();
    void announce(EmitterEvent::Phase phase);

    PausableTimer end_;  // Not among the named timers, since a second stop must leave it running.
    bool started_ = false;
};

}  // namespace qb

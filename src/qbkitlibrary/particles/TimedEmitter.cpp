/*
 * Adds timing and two events to the engine's emitter. When the duration runs out or stop is
 * called, awaitEnd announces that emission has stopped and sets a timer for the longest particle
 * life, after which the end is announced.
 */
#include "qbkitlibrary/particles/TimedEmitter.hpp"

namespace qb {

void TimedEmitter::start() {
    // Under way means started with no end pending. The duration timer is then left as it is, so
    // resume can call start without lengthening the emission.
    const bool isUnderWay = started_ && !end_;
    end_.cancel();
    if (!isUnderWay && params().duration >= 0) {
        startTimer("emitterDuration", Seconds(params().duration), [this] { awaitEnd(); });
    }
    started_ = true;
    Emitter::start();
}

void TimedEmitter::stop() {
    stopAllTimers();
    end_.resume();
    // The listeners come last, so that they may start the emitter again.
    Emitter::stop();
    if (std::exchange(started_, false)) awaitEnd();
}

void TimedEmitter::pause() {
    pauseAllTimers();
    end_.pause();
    Emitter::pause();
}

void TimedEmitter::resume() {
    resumeAllTimers();
    end_.resume();
    if (started_ && !end_) start();
}

void TimedEmitter::addOnCompleteToEmmiter(const EmitterCompletion& params) {
    const auto listener = std::make_shared<Listener>();
    *listener = addEventListener<EmitterEvent>(*this, [this, listener, params](const EmitterEvent& event) {
        if (event.phase != EmitterEvent::Phase::ended) return;
        listener->remove();
        if (params.callback) params.callback();
        if (!params.keepAlive) removeSelf();
    });
}

void TimedEmitter::awaitEnd() {
    // A mean of 1 s and a variance of 0.5 s give 1.5 s.
    const Seconds lifespan(params().particleLifespan.mean + params().particleLifespan.variance);
    end_.cancel();
    end_ = QBTimer::performWithDelay(*this, lifespan, [this] {
        // Cleared first, so that a listener may start the emitter again.
        started_ = false;
        announce(EmitterEvent::Phase::ended);
    });
    announce(EmitterEvent::Phase::stopped);
}

void TimedEmitter::announce(EmitterEvent::Phase phase) {
    if (!isRemoved()) dispatchEvent(EmitterEvent{phase, this});
}

}  // namespace qb

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Timer.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A handle to a timer that runs at the library's speed. Dropping it does not cancel the timer; on an ended timer
/// every operation does nothing.
class PausableTimer {
public:
    struct State;

    PausableTimer() = default;
    explicit PausableTimer(std::weak_ptr<State> state) : state_(std::move(state)) {}

    /// Holds the timer with the time that it has left.
    void pause() const;
    void resume() const;
    void cancel() const;

    bool isPaused() const;
    /// The ticks delivered so far, the running one included; 0 once the timer is gone.
    int counter() const;
    /// Whether a tick is still to come; a paused timer counts.
    explicit operator bool() const;

private:
    std::weak_ptr<State> state_;
};

/// A place in a ring of timers, which it leaves as it is destroyed.
struct TimerLink {
    TimerLink() = default;
    TimerLink(const TimerLink&) = delete;
    TimerLink& operator=(const TimerLink&) = delete;
    ~TimerLink();

    void insertBefore(TimerLink& other);

    TimerLink* previous = this;
    TimerLink* next = this;
};

/// Makes the library's timers and keeps track of them all.
class QBPausableTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    struct Params {
        /// Runs right after the last tick.
        std::function<void()> onEnd;
        /// Whether `QBTimer::cancelAll` reaches it.
        bool isListed = false;
    };

    /// Multiplies the delays of the timers that are made or resumed from now on.
    double speed = NORMAL;

    /// Calls back `count` times (`Timer::forever`: until cancelled), `duration` apart, while `owner` exists.
    PausableTimer newTimer(const Owner& owner, Millis duration, std::function<void()> callback, int count = 1,
                           Params params = {.onEnd = {}, .isListed = false});
    /// The timers that have not ended, oldest first.
    std::vector<PausableTimer> pendingTimers(bool onlyListed = false) const;

    /// Pause or resume every timer, newest first.
    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();

private:
    TimerLink allTimers_;
};

}  // namespace qb

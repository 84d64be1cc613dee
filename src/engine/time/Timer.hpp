#pragma once

#include <functional>
#include <memory>

#include "engine/base/Owner.hpp"
#include "engine/base/Time.hpp"

namespace engine {

namespace detail {
struct TimerState;
}

/// A handle to a delayed call. Dropping it does not cancel the call; on an ended timer every operation does nothing.
class Timer {
public:
    /// As a count: until cancelled.
    static constexpr int forever = 0;

    Timer() = default;
    explicit Timer(std::weak_ptr<detail::TimerState> state) : state_(std::move(state)) {}

    void cancel() const;
    /// Holds the timer with the time that it has left.
    void pause() const;
    void resume() const;
    /// Whether a call is still to come; a paused timer counts.
    explicit operator bool() const;

private:
    std::weak_ptr<detail::TimerState> state_;
};

/// Calls back `count` times, `delay` apart, while `owner` exists: no sooner than the next tick and at most once a tick.
Timer performWithDelay(const Owner& owner, Millis delay, std::function<void()> callback, int count = 1);

}  // namespace engine

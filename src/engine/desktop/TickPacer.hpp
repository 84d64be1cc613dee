#pragma once

#include <chrono>

#include "engine/base/Time.hpp"

namespace engine {

/// Deals out sixty ticks a second of real time, however often it is asked.
class TickPacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Time lost beyond so many ticks is given up, so that a stall is not followed by a rush.
    static constexpr int mostTicksAtOnce = 6;

    explicit TickPacer(Clock::time_point start) : next_(start) {}

    /// The ticks that have come due since the last call.
    int takeDue(Clock::time_point now) {
        int due = 0;
        for (; next_ <= now && due < mostTicksAtOnce; next_ += period) ++due;
        if (next_ <= now) next_ = now + period;
        return due;
    }

    /// When the next tick is due.
    Clock::time_point next() const { return next_; }

private:
    static constexpr auto period = std::chrono::duration_cast<Clock::duration>(tickLength);

    Clock::time_point next_;
};

}  // namespace engine

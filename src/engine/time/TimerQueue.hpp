#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/time/Timer.hpp"

namespace engine {

/// The runtime's timers, listed under the tick in which they fall due. Cancelling or moving one costs nothing here:
/// the entry that it leaves behind is passed over.
class TimerQueue {
public:
    TimerQueue() = default;
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    /// Moves a timer to the moment `due`, or to the next tick if that is later; `Millis::max()` parks it.
    void schedule(std::shared_ptr<detail::TimerState> timer, Millis due);
    /// Calls back the timers of this tick, the earliest first and equals in the order of their scheduling.
    void fire();
    /// Notes that a timer was cancelled, so that its entry goes soon if there are many like it.
    void noteCancelled() { ++cancelled_; }
    /// How many timers are running or paused.
    std::size_t count() const;

private:
    struct Entry {
        std::shared_ptr<detail::TimerState> timer;
        Millis due;
        unsigned scheduling;

        bool isCurrent() const;
    };

    void call(std::shared_ptr<detail::TimerState> timer);
    void dropStaleEntries();

    std::map<std::int64_t, std::vector<Entry>> byTick_;
    std::size_t entries_ = 0;
    std::size_t cancelled_ = 0;  // Since the last sweep.
    std::size_t sweepAt_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/time/Timer.hpp"

namespace engine {

/// The runtime's timers, in the order in which they fall due.
class TimerQueue {
public:
    /// The due time, and among equals the order of scheduling.
    using Slot = std::pair<Millis, std::uint64_t>;

    ~TimerQueue();

    /// Moves a timer to the moment `due`; `Millis::max()` parks it.
    void schedule(const std::shared_ptr<detail::TimerState>& timer, Millis due);
    void remove(const detail::TimerState& timer);
    /// Calls back every timer that is due.
    void fire();
    /// How many timers are running or paused.
    std::size_t count() const;

private:
    void dropOrphans();

    std::map<Slot, std::shared_ptr<detail::TimerState>> timers_;
    std::uint64_t scheduled_ = 0;
    std::size_t sweepAt_ = 0;
};

}  // namespace engine

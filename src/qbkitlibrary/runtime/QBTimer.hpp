#pragma once

#include <functional>
#include <vector>

#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/runtime/ControlSlots.hpp"

namespace qb {

/// The delayed call of the library and the game: use it in place of the engine's own.
namespace QBTimer {

/// Whether `cancelAll` reaches a timer.
enum class Listed { no, yes };

/// Calls back `repeats` times (`Timer::forever`: until cancelled), `delay` apart, while `owner` exists.
PausableTimer performWithDelay(const Owner& owner, Millis delay, std::function<void()> callback, int repeats = 1,
                               Listed add = Listed::yes);

/// Cancels every listed timer.
void cancelAll();

/// The listed timers that have not ended, oldest first.
std::vector<PausableTimer> timerArray();

}  // namespace QBTimer

/// Gives an object named and numbered timers, which end with it.
class TimerControls : public virtual Owner {
public:
    /// Starts a timer in place of the one that is running under the id.
    void startTimer(const ControlId& id, Millis delay, std::function<void()> callback, int repeats = 1);
    /// Starts a timer under the next free position, and returns that.
    int startTimer(Millis delay, std::function<void()> callback, int repeats = 1);

    void pauseTimer(const ControlId& id);
    void resumeTimer(const ControlId& id);
    void stopTimer(const ControlId& id);
    /// Whether a timer is running or paused under the id.
    bool hasTimer(const ControlId& id) const;

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

private:
    /// Acts on the timer and puts it in the destination under the same id, unless it has ended.
    static void moveAcross(const PausableTimer& timer, const ControlId& id, void (PausableTimer::*action)() const,
                           ControlSlots<PausableTimer>& destination);

    /// The running timers and the paused ones. A pause leaves the timer's position free, so a timer appended meanwhile
    /// may take it; once the paused one is resumed, both are under that position, and reached together.
    ControlSlots<PausableTimer> timers_;
    ControlSlots<PausableTimer> pausedTimers_;
};

}  // namespace qb

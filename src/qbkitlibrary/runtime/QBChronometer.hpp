#pragma once

#include <limits>

#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {

class QBChronometer;

/// Dispatched on the runtime whenever a chronometer's time is set.
struct ChronometerEvent {
    enum class Phase { timeChanged, timeUp };

    QBChronometer* target = nullptr;
    Phase phase = Phase::timeChanged;
    Millis tick{};
    int tickCount = 0;
    Seconds time{};
    Seconds elapsedTime{};
};

struct ChronometerParams {
    Millis tick = 1000ms;  ///< Between two updates.
    bool countdown = false;
    Seconds initialTime{};
    Seconds minTime{};
    Seconds maxTime{std::numeric_limits<double>::infinity()};
};

/// A stopwatch or a countdown. Reaching its limit does not stop it: every later update says "time up" again.
class QBChronometer : public TimerControls {
public:
    /// A stopped chronometer; it dispatches its first event at once.
    explicit QBChronometer(const ChronometerParams& params = {});

    /// Starts the updates. The time since the last update or reset counts, stopped or not.
    void start();
    void stop();
    /// Counts the time up to now, and none from here to `resume`.
    void pause();
    void resume();
    /// Goes back to the initial time, running or not.
    void reset();

    /// Sets the time, within its limits.
    void setTime(Seconds value);
    /// Changes the time, and adds the size of the change to the elapsed time.
    void incrementTime(Seconds delta);
    void increaseTime(Seconds amount) { incrementTime(amount); }
    void decreaseTime(Seconds amount) { incrementTime(-amount); }

    /// Brings the time up to date with the engine's clock.
    void update();
    /// Counts a tick and updates.
    void tickEvent();

    Seconds time() const { return time_; }
    Seconds elapsedTime() const { return elapsedTime_; }
    int tickCount() const { return tickCount_; }
    bool stoped() const { return stoped_; }
    bool paused() const { return paused_; }

private:
    ChronometerParams params_;
    Seconds time_{};
    Seconds elapsedTime_{};
    Millis referenceTime_{};
    int tickCount_ = 0;
    bool stoped_ = true;
    bool paused_ = false;
};

}  // namespace qb

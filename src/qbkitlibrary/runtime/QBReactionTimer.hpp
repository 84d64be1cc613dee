#pragma once

#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/runtime/StateMachine.hpp"

namespace qb {

class QBReactionTimer;

struct ReactionTimes {
    Millis startTime{};
    Millis stopTime{};
    /// From the goal to the stop, without pauses; negative for a stop before the goal.
    Millis reactionTime{};
};

/// Dispatched on the runtime as a reaction timer starts, reaches its goal and stops.
struct ReactionTimerEvent : ReactionTimes {
    enum class Phase { start, goal, stop };

    QBReactionTimer* target = nullptr;
    Phase phase = Phase::start;
};

struct ReactionTimerParams {
    Millis timegoal{};        ///< From the start to the goal.
    Millis timeout = 5000ms;  ///< From the goal until the timer stops by itself.
};

/// Measures how long a player takes to react once a goal moment has come. Calls that do not fit the state are ignored.
class QBReactionTimer : public TimerControls {
public:
    enum class State { stoped, started, goal, startedPaused, goalPaused };

    explicit QBReactionTimer(const ReactionTimerParams& params = {});

    void start() { machine_.transitionWithInput(Input::start); }
    /// Reaches the goal now.
    void strikeGoal() { machine_.transitionWithInput(Input::reachGoal); }
    /// Takes the measurement; a paused timer does not stop.
    void stop() { machine_.transitionWithInput(Input::stop); }
    void pause() { machine_.transitionWithInput(Input::pause); }
    void resume() { machine_.transitionWithInput(Input::resumeStart); }
    /// Stops without an event and clears the times, in any state.
    void reset() { machine_.transitionWithInput(Input::reset); }

    State state() const { return machine_.state(); }
    const ReactionTimes& times() const { return times_; }

private:
    enum class Input { start, reachGoal, stop, pause, resumeStart, reset };
    using Machine = StateMachine<State, Input>;

    Machine::Description describeMachine();
    void startHook();
    void goalHook();
    void stopHook();
    void pauseHook();
    void resumeHook();
    void resetHook();
    void announce(ReactionTimerEvent::Phase phase);

    ReactionTimerParams params_;
    ReactionTimes times_;
    Millis pausedTime_{};
    Millis pauseStartTime_{};
    Machine machine_;
};

}  // namespace qb

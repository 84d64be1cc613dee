/*
 * Runs a reaction measurement as a state machine: the public calls are inputs, and the hook of a
 * permitted transition does the work. A start sets a timer that strikes the goal, the goal sets
 * one that stops the run, and a pause holds them. Start, goal and stop are announced with a copy
 * of the times.
 */
#include "qbkitlibrary/runtime/QBReactionTimer.hpp"

namespace qb {

QBReactionTimer::QBReactionTimer(const ReactionTimerParams& params) : params_(params), machine_(describeMachine()) {}

QBReactionTimer::Machine::Description QBReactionTimer::describeMachine() {
    Machine::Description description{.initialState = State::stoped};
    const auto allow = [&](State from, Input input, State to, void (QBReactionTimer::*hook)()) {
        description.states[from].transitionTable.emplace(input,
                                                         Machine::Transition(to, [=, this] { (this->*hook)(); }));
    };

    allow(State::stoped, Input::start, State::started, &QBReactionTimer::startHook);
    allow(State::started, Input::reachGoal, State::goal, &QBReactionTimer::goalHook);
    for (const auto& [running, paused] :
         {std::pair(State::started, State::startedPaused), std::pair(State::goal, State::goalPaused)}) {
        allow(running, Input::stop, State::stoped, &QBReactionTimer::stopHook);
        allow(running, Input::pause, paused, &QBReactionTimer::pauseHook);
        allow(paused, Input::resumeStart, running, &QBReactionTimer::resumeHook);
    }
    // Comes last because it walks the states entered above; by then these are all five, so a reset
    // works from each.
    for (const auto& [state, record] : description.states) {
        allow(state, Input::reset, State::stoped, &QBReactionTimer::resetHook);
    }
    return description;
}

// `stopTime` and `reactionTime` keep the values of the previous run until the next stop, unless a
// reset clears them.
void QBReactionTimer::startHook() {
    times_.startTime = now();
    pausedTime_ = {};
    startTimer(params_.timegoal, [this] { strikeGoal(); });
    announce(ReactionTimerEvent::Phase::start);
}

void QBReactionTimer::goalHook() {
    startTimer(params_.timeout, [this] { stop(); });
    announce(ReactionTimerEvent::Phase::goal);
}

void QBReactionTimer::stopHook() {
    stopAllTimers();
    times_.stopTime = now();
    // Started at 2000 with a goal of 1000 and 500 spent in pauses, a stop at 3900 gives 3900 -
    // 3500 = 400. A paused timer takes no stop, so `pausedTime_` is complete here.
    times_.reactionTime = times_.stopTime - (times_.startTime + params_.timegoal + pausedTime_);
    announce(ReactionTimerEvent::Phase::stop);
}

void QBReactionTimer::pauseHook() {
    pauseStartTime_ = now();
    pauseAllTimers();
}

void QBReactionTimer::resumeHook() {
    pausedTime_ += now() - pauseStartTime_;
    resumeAllTimers();
}

void QBReactionTimer::resetHook() {
    times_ = {};
    pausedTime_ = {};
    stopAllTimers();
}

void QBReactionTimer::announce(ReactionTimerEvent::Phase phase) {
    runtime().dispatchEvent(ReactionTimerEvent{times_, this, phase});
}

}  // namespace qb

/*
 * Sends delayed calls to the shared `QBPausableTimer` and lets an object keep the returned handles
 * under ids. Running and paused handles lie in two separate stores; pausing and resuming carry
 * them from one to the other, and stopping looks in both.
 */
#include "qbkitlibrary/runtime/QBTimer.hpp"

#include <algorithm>

namespace qb {

PausableTimer QBTimer::performWithDelay(const Owner& owner, Millis delay, std::function<void()> callback, int repeats,
                                        Listed add) {
    return require<QBPausableTimer>().newTimer(owner, delay, std::move(callback), repeats,
                                               {.isListed = add == Listed::yes});
}

// Walks a returned copy of the list, so the cancellations do not disturb the loop.
void QBTimer::cancelAll() { std::ranges::for_each(timerArray(), &PausableTimer::cancel); }

std::vector<PausableTimer> QBTimer::timerArray() { return require<QBPausableTimer>().pendingTimers(true); }

void TimerControls::startTimer(const ControlId& id, Millis delay, std::function<void()> callback, int repeats) {
    // Replaces the running timer alone. A paused one under the same id is left, and runs beside
    // the new one once resumed.
    std::ranges::for_each(timers_.take(id), &PausableTimer::cancel);
    timers_.add(id, QBTimer::performWithDelay(*this, delay, std::move(callback), repeats));
}

int TimerControls::startTimer(Millis delay, std::function<void()> callback, int repeats) {
    const int position = timers_.nextPosition();
    startTimer(position, delay, std::move(callback), repeats);
    return position;
}

void TimerControls::pauseTimer(const ControlId& id) {
    // `take` hands the timers over and leaves the id free, so `moveAcross` is what keeps them
    // reachable.
    for (const auto& timer : timers_.take(id)) moveAcross(timer, id, &PausableTimer::pause, pausedTimers_);
}

void TimerControls::resumeTimer(const ControlId& id) {
    for (const auto& timer : pausedTimers_.take(id)) moveAcross(timer, id, &PausableTimer::resume, timers_);
}

void TimerControls::stopTimer(const ControlId& id) {
    std::ranges::for_each(timers_.take(id), &PausableTimer::cancel);
    std::ranges::for_each(pausedTimers_.take(id), &PausableTimer::cancel);
}

bool TimerControls::hasTimer(const ControlId& id) const {
    // A finished timer can still lie in a slot, so the handles are asked whether they are live.
    return std::ranges::any_of(timers_.find(id), &PausableTimer::operator bool) ||
           std::ranges::any_of(pausedTimers_.find(id), &PausableTimer::operator bool);
}

void TimerControls::pauseAllTimers() {
    for (const auto& [id, timer] : timers_.takeAll()) moveAcross(timer, id, &PausableTimer::pause, pausedTimers_);
}

void TimerControls::resumeAllTimers() {
    for (const auto& [id, timer] : pausedTimers_.takeAll()) moveAcross(timer, id, &PausableTimer::resume, timers_);
}

void TimerControls::stopAllTimers() {
    for (const auto& [id, timer] : timers_.takeAll()) timer.cancel();
    for (const auto& [id, timer] : pausedTimers_.takeAll()) timer.cancel();
}

void TimerControls::moveAcross(const PausableTimer& timer, const ControlId& id, void (PausableTimer::*action)() const,
                               ControlSlots<PausableTimer>& destination) {
    // An ended timer is let go of on the way.
    if (!timer) return;
    (timer.*action)();
    // Joins whatever the destination holds under the id and does not take its place.
    destination.add(id, timer);
}

}  // namespace qb

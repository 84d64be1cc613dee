#include "qbkitlibrary/runtime/QBTimer.hpp"

#include <algorithm>

namespace qb {

PausableTimer QBTimer::performWithDelay(const Owner& owner, Millis delay, std::function<void()> callback, int repeats,
                                        Listed add) {
    return require<QBPausableTimer>().newTimer(owner, delay, std::move(callback), repeats,
                                               {.isListed = add == Listed::yes});
}

void QBTimer::cancelAll() { std::ranges::for_each(timerArray(), &PausableTimer::cancel); }

std::vector<PausableTimer> QBTimer::timerArray() { return require<QBPausableTimer>().pendingTimers(true); }

void TimerControls::startTimer(const ControlId& id, Millis delay, std::function<void()> callback, int repeats) {
    for (const auto& earlier : timers_.find(id)) {
        if (!earlier.isPaused()) earlier.cancel();
    }
    timers_.add(id, QBTimer::performWithDelay(*this, delay, std::move(callback), repeats));
}

int TimerControls::startTimer(Millis delay, std::function<void()> callback, int repeats) {
    const int position = timers_.nextPosition();
    startTimer(position, delay, std::move(callback), repeats);
    return position;
}

void TimerControls::pauseTimer(const ControlId& id) { std::ranges::for_each(timers_.find(id), &PausableTimer::pause); }

void TimerControls::resumeTimer(const ControlId& id) {
    std::ranges::for_each(timers_.find(id), &PausableTimer::resume);
}

void TimerControls::stopTimer(const ControlId& id) {
    std::ranges::for_each(timers_.find(id), &PausableTimer::cancel);
    timers_.forget(id);
}

bool TimerControls::hasTimer(const ControlId& id) const {
    return std::ranges::any_of(timers_.find(id), &PausableTimer::operator bool);
}

void TimerControls::pauseAllTimers() { std::ranges::for_each(timers_.all(), &PausableTimer::pause); }
void TimerControls::resumeAllTimers() { std::ranges::for_each(timers_.all(), &PausableTimer::resume); }
void TimerControls::stopAllTimers() { std::ranges::for_each(timers_.takeAll(), &PausableTimer::cancel); }

}  // namespace qb

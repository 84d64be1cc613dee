#include "qbkitlibrary/core/QBPausableTimer.hpp"

#include <algorithm>

namespace qb {

/// Kept in memory by the engine timer behind it, which therefore repeats until the end and is parked during a pause.
struct PausableTimer::State : TimerLink, std::enable_shared_from_this<State> {
    Weak<const Owner> owner;  // Reset when the timer ends.
    const double* speed = nullptr;
    Millis duration{};
    std::function<void()> callback;
    std::function<void()> onEnd;
    int count = 1;
    int counter = 0;
    Millis remainingTime{};  // At speed 1.
    Millis intervalStartTime{};
    Timer engineTimer;
    bool isListed = false;
    bool paused = false;
    bool isFinishingInterval = false;

    void schedule(Millis interval) {
        engineTimer.cancel();
        engineTimer = performWithDelay(
            *owner, interval * *speed, [self = shared_from_this()] { self->tick(); }, Timer::forever);
        intervalStartTime = now();
    }

    void end() {
        owner = nullptr;
        engineTimer.cancel();
    }

    // The books are done first, so that the callback may pause, cancel or throw.
    void tick() {
        const Weak<const Owner> caller = owner;
        const bool isLast = ++counter == count;
        remainingTime = duration;
        intervalStartTime = now();
        if (isLast) {
            end();
        } else if (std::exchange(isFinishingInterval, false)) {
            schedule(duration);
        }
        if (callback) callback();
        if (isLast && caller && onEnd) onEnd();
    }
};

void PausableTimer::pause() const {
    const auto timer = state_.lock();
    if (!timer || !timer->owner || std::exchange(timer->paused, true)) return;
    timer->engineTimer.pause();
    timer->remainingTime =
        std::max(timer->remainingTime - (now() - timer->intervalStartTime) / *timer->speed, Millis{});
}

void PausableTimer::resume() const {
    const auto timer = state_.lock();
    if (!timer || !timer->owner || !std::exchange(timer->paused, false)) return;
    timer->isFinishingInterval = true;
    timer->schedule(timer->remainingTime);
}

void PausableTimer::cancel() const {
    if (const auto timer = state_.lock()) timer->end();
}

bool PausableTimer::isPaused() const {
    const auto timer = state_.lock();
    return timer && timer->owner && timer->paused;
}

int PausableTimer::counter() const {
    const auto timer = state_.lock();
    return timer ? timer->counter : 0;
}

PausableTimer::operator bool() const {
    const auto timer = state_.lock();
    return timer && timer->owner;
}

TimerLink::~TimerLink() {
    previous->next = next;
    next->previous = previous;
}

void TimerLink::insertBefore(TimerLink& other) {
    previous = other.previous;
    next = &other;
    previous->next = next->previous = this;
}

PausableTimer QBPausableTimer::newTimer(const Owner& owner, Millis duration, std::function<void()> callback, int count,
                                        Params params) {
    const auto state = std::make_shared<PausableTimer::State>();
    state->owner = &owner;
    state->speed = &speed;
    state->duration = state->remainingTime = duration;
    state->callback = std::move(callback);
    state->onEnd = std::move(params.onEnd);
    state->count = count;
    state->isListed = params.isListed;
    state->insertBefore(allTimers_);
    state->schedule(duration);
    return PausableTimer(state);
}

std::vector<PausableTimer> QBPausableTimer::pendingTimers(bool onlyListed) const {
    std::vector<PausableTimer> timers;
    for (TimerLink* link = allTimers_.next; link != &allTimers_; link = link->next) {
        // Every link but the list's own head is a timer's state.
        auto& timer =
            static_cast<PausableTimer::State&>(*link);  // NOLINT(cppcoreguidelines-pro-type-static-cast-downcast)
        if (timer.owner && (timer.isListed || !onlyListed)) timers.emplace_back(timer.weak_from_this());
    }
    return timers;
}

void QBPausableTimer::pauseAllTimers() {
    const auto timers = pendingTimers();
    std::ranges::for_each(timers.rbegin(), timers.rend(), &PausableTimer::pause);
}

void QBPausableTimer::resumeAllTimers() {
    const auto timers = pendingTimers();
    std::ranges::for_each(timers.rbegin(), timers.rend(), &PausableTimer::resume);
}

void QBPausableTimer::cancelAllTimers() {
    for (const auto& timer : pendingTimers()) timer.cancel();
}

}  // namespace qb

#include "engine/time/Timer.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"
#include "engine/time/TimerQueue.hpp"

namespace engine {

struct detail::TimerState {
    Lifetime owner;  // Reset when the timer ends.
    std::function<void()> callback;
    Millis interval;
    int callsLeft;
    TimerQueue::Slot slot{};
    std::optional<Millis> timeLeftWhilePaused{};
};

namespace {

/// Keeps a timer out of the tick that schedules it, without costing it a later one.
Millis afterThisTick(Millis due) {
    const Millis soonest = now() + tickLength / 2;
    return due > soonest ? due : soonest;
}

std::shared_ptr<detail::TimerState> pendingTimer(const std::weak_ptr<detail::TimerState>& handle) {
    auto timer = handle.lock();
    return timer && !timer->owner.expired() ? timer : nullptr;
}

}  // namespace

Timer performWithDelay(const Owner& owner, Millis delay, std::function<void()> callback, int count) {
    const auto timer = std::make_shared<detail::TimerState>(owner.lifetime(), std::move(callback), delay, count);
    runtime().timers().schedule(timer, afterThisTick(now() + delay));
    return Timer(timer);
}

void Timer::cancel() const {
    if (const auto timer = pendingTimer(state_)) {
        timer->owner.reset();
        runtime().timers().remove(*timer);
    }
}

void Timer::pause() const {
    if (const auto timer = pendingTimer(state_); timer && !timer->timeLeftWhilePaused) {
        timer->timeLeftWhilePaused = timer->slot.first - now();
        runtime().timers().schedule(timer, Millis::max());
    }
}

void Timer::resume() const {
    if (const auto timer = pendingTimer(state_); timer && timer->timeLeftWhilePaused) {
        runtime().timers().schedule(timer, afterThisTick(now() + *timer->timeLeftWhilePaused));
        timer->timeLeftWhilePaused.reset();
    }
}

Timer::operator bool() const { return pendingTimer(state_) != nullptr; }

TimerQueue::~TimerQueue() {
    // What the callbacks captured may cancel timers as it is destroyed.
    for (const auto& [slot, timer] : timers_) timer->owner.reset();
}

void TimerQueue::schedule(const std::shared_ptr<detail::TimerState>& timer, Millis due) {
    auto node = timers_.extract(timer->slot);
    timer->slot = {due, ++scheduled_};
    if (node) {
        node.key() = timer->slot;
        timers_.insert(timers_.end(), std::move(node));
    } else {
        timers_.emplace_hint(timers_.end(), timer->slot, timer);
    }
}

void TimerQueue::remove(const detail::TimerState& timer) { timers_.erase(timer.slot); }

void TimerQueue::fire() {
    while (!timers_.empty() && hasReached(now(), timers_.begin()->first.first)) {
        const auto timer = timers_.begin()->second;
        const bool isWanted = !timer->owner.expired();
        if (!isWanted || timer->callsLeft == 1) {
            timer->owner.reset();
            timers_.erase(timers_.begin());
        } else {
            if (timer->callsLeft > 1) --timer->callsLeft;
            schedule(timer, afterThisTick(timer->slot.first + timer->interval));
        }
        if (isWanted && timer->callback) guarded(timer->callback);
    }
    if (timers_.size() >= sweepAt_) dropOrphans();
}

std::size_t TimerQueue::count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(timers_, [](const auto& entry) { return !entry.second->owner.expired(); }));
}

// A paused timer never falls due, so one whose owner is gone would otherwise stay for good.
void TimerQueue::dropOrphans() {
    std::vector<std::shared_ptr<detail::TimerState>> orphans;
    for (const auto& [slot, timer] : timers_) {
        if (timer->owner.expired()) orphans.push_back(timer);
    }
    for (const auto& timer : orphans) remove(*timer);
    sweepAt_ = 2 * timers_.size() + 64;
}

}  // namespace engine

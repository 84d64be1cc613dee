#include "engine/time/Timer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"
#include "engine/time/TimerQueue.hpp"

namespace engine {

struct detail::TimerState {
    Lifetime owner;  // Reset when the timer ends.
    std::function<void()> callback;
    Millis interval;
    int callsLeft;
    unsigned scheduling = 0;  // Counts up, which tells its present entry in the queue from earlier ones.
    Millis due{};             // During a pause, the time that is left.
    bool isPaused = false;
    bool isCalling = false;
};

namespace {

std::shared_ptr<detail::TimerState> pendingTimer(const std::weak_ptr<detail::TimerState>& handle) {
    auto timer = handle.lock();
    return timer && !timer->owner.expired() ? timer : nullptr;
}

std::int64_t firstTickReaching(Millis moment) {
    constexpr double never = 1e18;
    const auto tick = static_cast<std::int64_t>(std::min(never, std::ceil(moment / tickLength)));
    return hasReached(static_cast<double>(tick - 1) * tickLength, moment) ? tick - 1 : tick;
}

}  // namespace

Timer performWithDelay(const Owner& owner, Millis delay, std::function<void()> callback, int count) {
    auto timer =
        std::make_shared<detail::TimerState>(detail::TimerState{owner.lifetime(), std::move(callback), delay, count});
    Timer handle(timer);
    runtime().timers().schedule(std::move(timer), now() + delay);
    return handle;
}

void Timer::cancel() const {
    if (const auto timer = pendingTimer(state_)) {
        timer->owner.reset();
        runtime().timers().noteCancelled();
        if (!timer->isCalling) timer->callback = nullptr;
    }
}

void Timer::pause() const {
    if (const auto timer = pendingTimer(state_); timer && !std::exchange(timer->isPaused, true)) {
        const Millis left = timer->due - now();
        runtime().timers().schedule(timer, Millis::max());
        timer->due = left;
    }
}

void Timer::resume() const {
    if (const auto timer = pendingTimer(state_); timer && std::exchange(timer->isPaused, false)) {
        runtime().timers().schedule(timer, now() + timer->due);
    }
}

Timer::operator bool() const { return pendingTimer(state_) != nullptr; }

bool TimerQueue::Entry::isCurrent() const { return scheduling == timer->scheduling && !timer->owner.expired(); }

TimerQueue::~TimerQueue() {
    // What the callbacks captured may pause or resume timers as it is destroyed.
    for (const auto& [tick, entries] : byTick_) {
        for (const Entry& entry : entries) entry.timer->owner.reset();
    }
}

void TimerQueue::schedule(std::shared_ptr<detail::TimerState> timer, Millis due) {
    // Only just out of this tick: any further, and a timer that repeats every 20 ms would fall behind.
    const Millis soonest = now() + Millis{0.01};
    due = timer->due = due > soonest ? due : soonest;
    const unsigned scheduling = ++timer->scheduling;
    byTick_[firstTickReaching(due)].push_back({std::move(timer), due, scheduling});
    ++entries_;
}

void TimerQueue::fire() {
    if (auto tick = byTick_.extract(runtime().frame())) {
        std::vector<Entry>& entries = tick.mapped();
        entries_ -= entries.size();
        if (!std::ranges::is_sorted(entries, {}, &Entry::due)) std::ranges::stable_sort(entries, {}, &Entry::due);
        for (Entry& entry : entries) {
            if (entry.isCurrent()) call(std::move(entry.timer));
        }
    }
    if (entries_ >= sweepAt_ || 2 * cancelled_ > entries_) dropStaleEntries();
}

// By value, so that the entry lets go of the timer.
void TimerQueue::call(std::shared_ptr<detail::TimerState> timer) {  // NOLINT(performance-unnecessary-value-param)
    if (timer->callsLeft == 1) {
        timer->owner.reset();
    } else {
        if (timer->callsLeft > 1) --timer->callsLeft;
        schedule(timer, timer->due + timer->interval);
    }
    timer->isCalling = true;
    if (timer->callback) guarded(timer->callback);
    timer->isCalling = false;
    if (timer->owner.expired()) timer->callback = nullptr;
}

std::size_t TimerQueue::count() const {
    std::size_t total = 0;
    for (const auto& [tick, entries] : byTick_) total += std::ranges::count_if(entries, &Entry::isCurrent);
    return total;
}

// Entries of distant ticks, and those of paused timers, would otherwise pile up.
void TimerQueue::dropStaleEntries() {
    std::vector<std::shared_ptr<detail::TimerState>> dropped;  // Destroyed once the queue is in order again.
    for (auto& [tick, entries] : byTick_) {
        for (Entry& entry : entries) {
            if (!entry.isCurrent()) dropped.push_back(std::move(entry.timer));
        }
        std::erase_if(entries, [](const Entry& entry) { return !entry.timer; });
    }
    std::erase_if(byTick_, [](const auto& tick) { return tick.second.empty(); });
    entries_ -= dropped.size();
    cancelled_ = 0;
    sweepAt_ = 2 * entries_ + 64;
}

}  // namespace engine

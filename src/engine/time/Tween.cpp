/*
 * Runs tweens as shared states that the runtime's list keeps alive, while the handles refer to
 * them weakly. On each tick the list advances its states, and each one counts its time, writes its
 * properties and tells its callbacks. Resetting `owner` is what ends a tween, by completion or by
 * cancelling; the list lets go of the state later, in its own step. Callbacks may start or cancel
 * tweens at nearly any point, so liveness is checked again after them and the list is not
 * shortened while it is being walked.
 */
#include "engine/time/Tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"
#include "engine/time/TweenList.hpp"
#include "engine/time/TweenedProperties.hpp"

namespace engine {
namespace {

struct TweenCallbacks {
    std::function<void()> onStart, onRepeat, onCancel, onComplete;
    std::function<void(double)> onUpdate;
};

std::unique_ptr<TweenCallbacks> takeCallbacks(TweenParams& params) {
    if (!params.onStart && !params.onRepeat && !params.onCancel && !params.onComplete && !params.onUpdate) return {};
    return std::make_unique<TweenCallbacks>(TweenCallbacks{std::move(params.onStart), std::move(params.onRepeat),
                                                           std::move(params.onCancel), std::move(params.onComplete),
                                                           std::move(params.onUpdate)});
}

}  // namespace

// Keeps of the parameters only what is set, so that a crowd of tweens stays in the processor's cache.
struct detail::TweenState {
    struct Track {
        const TweenedProperty<TweenParams>* property;
        double from;
        double to;
    };

    // Time starts at minus the delay, so that reaching zero means that the delay is over.
    TweenState(const Owner& startedBy, const std::optional<Weak<DisplayObject>>& object, TweenParams&& params)
        : owner(startedBy.lifetime()),
          target(object.value_or(nullptr)),
          callbacks(takeCallbacks(params)),
          easing(std::move(params.easing)),
          elapsed(-params.delay),
          time(params.time),
          iterations(params.iterations),
          needsTarget(object.has_value()),
          isDelta(params.delta) {
        // Without a target any goals are ignored, as `step` would have no object to write them to.
        const auto isSet = [&](const auto& property) { return needsTarget && params.*property.goal; };
        tracks.reserve(std::ranges::count_if(tweenedProperties<TweenParams>, isSet));
        for (const auto& property : tweenedProperties<TweenParams>) {
            if (isSet(property)) tracks.push_back({&property, 0, *(params.*property.goal)});
        }
    }

    Lifetime owner;  // Reset when the tween ends.
    Weak<DisplayObject> target;
    std::unique_ptr<TweenCallbacks> callbacks;  // Null when there are none.
    std::vector<Track> tracks;
    EasingFunction easing;
    // The list passes over a tween in the frame of its birth, so its first move comes a tick
    // later, wherever in the frame it was started.
    std::int64_t bornInFrame = runtime().frame();
    Millis elapsed;
    Millis time;
    int iterations;
    bool needsTarget;
    bool isDelta;
    bool hasStarted = false;
    bool isPaused = false;

    bool isLive() const { return !owner.expired() && (!needsTarget || (target && !target->isRemoved())); }

    /// Runs a callback, and says whether the tween has survived it.
    template <class Callback, class... Args>
    bool tell(Callback TweenCallbacks::*callback, Args... args) const {
        if (callbacks && (*callbacks).*callback) guarded([&] { ((*callbacks).*callback)(args...); });
        return isLive();
    }

    // Runs once in a tween's life. With `isDelta` it turns a change into a goal, from 100 and 20
    // to 120, and a second run would add the start again. Repeats therefore go over the same
    // stretch instead of moving on.
    void readStartValues() {
        for (Track& track : tracks) {
            track.from = track.property->get(*target);
            if (isDelta) track.to += track.from;
        }
    }

    void step() {
        elapsed += tickLength;
        if (!hasReached(elapsed, 0ms)) return;
        if (!std::exchange(hasStarted, true)) {
            // Told before the start values are read, so that what it sets on the target counts as
            // the start. It may also end the tween or remove the target, which must not be read
            // then.
            if (!tell(&TweenCallbacks::onStart)) return;
            readStartValues();
        }

        // The last tick of a pass writes the goal itself, free of rounding and of time beyond the
        // end. A pass of no length is over at once and never reaches the easing.
        const bool isPassOver = hasReached(elapsed, time);
        // Eased from 0 by 1, so that one result serves all tracks.
        const double progress = isPassOver ? 1 : easing(elapsed.count(), time.count(), 0, 1);
        for (const Track& track : tracks) {
            track.property->set(*target, isPassOver ? track.to : track.from + (track.to - track.from) * progress);
        }
        // If the callback ends the tween here, the pass is not closed and `onComplete` stays
        // silent.
        if (tell(&TweenCallbacks::onUpdate, progress) && isPassOver) endPass();
    }

    void endPass() {
        if (iterations == 1) {
            // Reset first, so that inside `onComplete` the handle already reads as ended and a
            // cancel does nothing.
            owner.reset();
            tell(&TweenCallbacks::onComplete);
            return;
        }
        // With 3 iterations `onRepeat` is heard twice, at 3 and at 2, and then `onComplete`. A
        // count of 0 or less stays as it is and repeats without end.
        if (iterations > 1) --iterations;
        // Keeps the excess, so that repeats do not drift: a pass of 500 ms that ends at 510 starts
        // the next at 10. The delay is not repeated.
        elapsed -= time;
        tell(&TweenCallbacks::onRepeat);
    }
};

Tween tweenTo(const Owner& owner, Weak<DisplayObject> target, TweenParams params) {
    return runtime().tweens().add(std::make_shared<detail::TweenState>(owner, std::move(target), std::move(params)));
}

Tween tweenFrom(const Owner& owner, Weak<DisplayObject> target, TweenParams params) {
    for (const auto& property : tweenedProperties<TweenParams>) {
        // Swaps the two values: with x at 100 and a given 20, the target jumps to 20 and the goal
        // becomes 100.
        if (auto& value = params.*property.goal; value && target) {
            const double current = property.get(*target);
            property.set(*target, params.delta ? current + *value : *value);
            value = current;
        }
    }
    // The goals are now the former values themselves, which must not be added to the start.
    params.delta = false;
    return tweenTo(owner, std::move(target), std::move(params));
}

Tween tweenValue(const Owner& owner, TweenParams params) {
    // Having no target at all is told apart from having lost one, which would end the tween.
    return runtime().tweens().add(std::make_shared<detail::TweenState>(owner, std::nullopt, std::move(params)));
}

void cancelTweensOf(const DisplayObject& target) { runtime().tweens().cancelAllOf(target); }

void Tween::cancel() const {
    if (const auto tween = state_.lock(); tween && tween->isLive()) {
        // Comes before the callback, so that a cancel from within `onCancel` finds the tween ended
        // and does not call it again.
        tween->owner.reset();
        if (tween->callbacks && tween->callbacks->onCancel) tween->callbacks->onCancel();
    }
}

void Tween::pause() const {
    // A paused tween is not stepped, so its time stands still, during the delay as well.
    if (const auto tween = state_.lock()) tween->isPaused = true;
}

void Tween::resume() const {
    if (const auto tween = state_.lock()) tween->isPaused = false;
}

Tween::operator bool() const {
    const auto tween = state_.lock();
    return tween && tween->isLive();
}

TweenList::~TweenList() {
    // What the callbacks captured may cancel tweens as it is destroyed.
    for (const auto& tween : tweens_) tween->owner.reset();
}

Tween TweenList::add(std::shared_ptr<detail::TweenState> tween) {
    Tween handle(tweens_.emplace_back(std::move(tween)));
    if (onAdded) onAdded(handle);
    return handle;
}

void TweenList::step() {
    const std::int64_t frame = runtime().frame();
    bool hasAnyEnded = false;
    // NOLINTNEXTLINE(modernize-loop-convert): a step may start tweens, which would move the list; they wait
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Refers to the state, not to its place in the list, which may move when a callback adds a
        // tween.
        detail::TweenState& tween = *tweens_[i];
        if (tween.isLive() && !tween.isPaused && tween.bornInFrame < frame) guarded([&] { tween.step(); });
        hasAnyEnded |= !tween.isLive();
    }
    if (!hasAnyEnded) return;

    // Holds the ended tweens until the list is whole again, since destroying what their callbacks
    // captured may reach back into it.
    std::vector<std::shared_ptr<detail::TweenState>> ended;
    for (auto& tween : tweens_) {
        if (!tween->isLive()) ended.push_back(std::move(tween));
    }
    std::erase(tweens_, nullptr);
}

void TweenList::cancelAllOf(const DisplayObject& target) {
    // NOLINTNEXTLINE(modernize-loop-convert): what a cancel runs may start tweens, which would move the list
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // Only marks the tween as ended; its entry stays until the next step, so the indices hold
        // even when this is called from a callback.
        if (tweens_[i]->target.get() == &target) Tween(tweens_[i]).cancel();
    }
}

std::size_t TweenList::count() const {
    // Ended tweens may still be in the list, so its size would be too high.
    const auto own = static_cast<std::size_t>(std::ranges::count_if(tweens_, &detail::TweenState::isLive));
    return own + (countOthers ? countOthers() : 0);
}

}  // namespace engine

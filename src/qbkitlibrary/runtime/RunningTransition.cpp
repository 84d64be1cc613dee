/*
 * Runs one tween frame by frame: it counts scaled time from minus the delay up to the duration,
 * moves the target's properties between their start and end, and then loops or completes.
 * Callbacks to the owner run in between and may cancel the tween or remove the target, so the
 * state is checked again before the work goes on. Once `hasEnded_` is set, no second ending is
 * reported.
 */
#include "qbkitlibrary/runtime/RunningTransition.hpp"

#include "engine/base/Guard.hpp"

namespace qb {

RunningTransition::RunningTransition(const Owner& owner, TransitionTarget target, TransitionParams&& params)
    : target_(std::move(target)),
      passTime_(-params.delay),
      time_(params.time),
      easing_(params.easing),
      easingBounce_(params.easingBounce.value_or(mirrored(params.easing))),
      loopCount_(params.loopCount),
      bounces_(params.loopDirection == LoopDirection::bounce),
      owner_(owner.lifetime()),
      callbacks_(takeCallbacks(params, params.delta ? ParametrizedCurve{} : std::move(target_.curveIn(params)))) {
    callsBackEachStep_ = callbacks_ && (!callbacks_->onFrac.empty() || callbacks_->curve.curve);
    if (target_.isMissing()) return;
    for (const auto& property : target_.properties()) {
        const auto& goal = params.*property.goal;
        // Start values are read at creation, not after the delay. From 10 with a goal of 50 the
        // track ends at 50, or at 60 with `delta`.
        if (const auto start = goal ? property.get(target_) : std::nullopt) {
            tracks_.push_back({property.set, *start, params.delta ? *start + *goal : *goal});
        }
    }
}

std::unique_ptr<RunningTransition::Callbacks> RunningTransition::takeCallbacks(TransitionParams& params,
                                                                               ParametrizedCurve curve) {
    const bool hasAny = params.onStart || params.onLoop || params.onStop || params.onCancel || params.onComplete ||
                        !params.onFrac.empty() || curve.curve;
    if (!hasAny) return nullptr;

    std::vector<Fraction> onFrac;
    for (auto& fraction : params.onFrac) onFrac.push_back({std::move(fraction)});
    return std::make_unique<Callbacks>(Callbacks{std::move(params.onStart), std::move(params.onLoop),
                                                 std::move(params.onStop), std::move(params.onCancel),
                                                 std::move(params.onComplete), std::move(onFrac), std::move(curve)});
}

void RunningTransition::enterFrame(Millis frameTime) {
    // Taken before the pause check, so that a resumed tween does not jump ahead by the length of
    // the pause.
    const Millis elapsed = frameTime - std::exchange(prevTime_, frameTime);
    if (target_.isMissing()) {
        // A paused tween waits for its owner to resume it, unless there is no owner left to do so.
        if (isOwnerGone()) return cancel();
        if (!isActive) return;
        print("Transition Warning: Object Missing. Cancelling transition.");
        return cancel();
    }
    if (!isActive) return;
    // The scale also applies to the delay: 200 ms of delay at a scale of 2 is over after 100 ms.
    passTime_ += elapsed * timeScale;
    if (!hasReached(0ms, passTime_)) advance();
}

void RunningTransition::cancel() {
    // Set before the callbacks, so a callback that cancels again has no effect.
    if (std::exchange(hasEnded_, true)) return;
    tell(&Callbacks::onStop);
    tell(&Callbacks::onCancel);
}

void RunningTransition::advance() {
    if (!std::exchange(hasStarted_, true)) {
        tell(&Callbacks::onStart);
        if (isInterrupted()) return;
    }
    // A pass that is over does not get to `step`, which keeps a duration of zero out of the
    // division there.
    if (!hasReached(passTime_, time_)) return step(passTime_);
    // A `loopCount_` of 2 gives three passes, and a negative one keeps looping without ever
    // completing.
    loopCount_ == 0 ? complete() : loop();
}

void RunningTransition::step(Millis passTime) {
    if (callsBackEachStep_) {
        fireFractions(passTime);
        if (isInterrupted()) return;
    }
    const double progress = ease(easing_, passTime / time_);
    for (const Track& track : tracks_) track.set(target_, track.start + (track.end - track.start) * progress);
    if (callsBackEachStep_) followCurve(passTime);
}

void RunningTransition::complete() {
    // Written without easing, so the properties land exactly on their end values.
    for (const Track& track : tracks_) track.set(target_, track.end);
    followCurve(time_);
    fireFractions(time_);
    // A fraction listener may have cancelled just now, in which case `onComplete` must not follow.
    if (std::exchange(hasEnded_, true)) return;
    tell(&Callbacks::onStop);
    tell(&Callbacks::onComplete);
}

void RunningTransition::loop() {
    // Fires what is left of this pass before the marks are reset and the fractions mirrored.
    fireFractions(time_);
    if (hasEnded_) return;
    if (loopCount_ > 0) --loopCount_;
    if (bounces_) revert();
    passTime_ = 0ms;
    for (Fraction& fraction : fractions()) fraction.used = false;
    tell(&Callbacks::onLoop);
}

void RunningTransition::revert() {
    for (Track& track : tracks_) std::swap(track.start, track.end);
    std::swap(easing_, easingBounce_);
    // A fraction at 0.25 becomes 0.75, the same place seen from the other end.
    for (Fraction& fraction : fractions()) fraction.fraction = 1 - fraction.fraction;
}

void RunningTransition::fireFractions(Millis passTime) {
    for (Fraction& fraction : fractions()) {
        if (hasEnded_) return;
        // With a duration of 400 ms, a fraction of 0.5 is due from 200 ms on; one long frame can
        // fire several.
        const bool isDue = fraction.fraction <= 1 && hasReached(passTime, time_ * fraction.fraction);
        if (isDue && !std::exchange(fraction.used, true)) tell(fraction.listener);
    }
}

void RunningTransition::followCurve(Millis passTime) {
    if (!callbacks_ || !callbacks_->curve.curve || isOwnerGone()) return;
    guarded([&] {
        const Point point = callbacks_->curve.curve(callbacks_->curve.startT + passTime);
        // Checked after the call, as the curve is a callback too and may have removed the target.
        if (!target_.isMissing()) target_.moveTo(point);
    });
}

std::span<RunningTransition::Fraction> RunningTransition::fractions() const {
    return callbacks_ ? callbacks_->onFrac : std::span<Fraction>();
}

void RunningTransition::tell(std::function<void()> Callbacks::*callback) const {
    if (callbacks_) tell(*callbacks_.*callback);
}

// A failing callback is abandoned alone: it neither stalls the tween nor breaks off its owner's stop.
void RunningTransition::tell(const std::function<void()>& callback) const {
    // A callback may use what it captured from the owner, so none runs after the owner is gone.
    if (callback && !isOwnerGone()) guarded(callback);
}

}  // namespace qb

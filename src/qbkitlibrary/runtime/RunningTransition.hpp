#pragma once

#include <memory>
#include <vector>

#include "qbkitlibrary/runtime/TransitionTarget.hpp"

namespace qb {

/// One tween of `QBTransitionImproved`, from its creation to its end. Callers hold a `TransitionHandle`.
class RunningTransition {
public:
    RunningTransition(const Owner& owner, TransitionTarget target, TransitionParams&& params);

    /// Counts the time since the last frame and acts on it.
    void enterFrame(Millis frameTime);
    void cancel();

    bool hasEnded() const { return hasEnded_; }

    bool isActive = true;
    double timeScale = 1;

private:
    struct Track {
        void (*set)(const TransitionTarget&, double);
        double start;
        double end;
    };

    struct Fraction : TransitionFraction {
        bool used = false;
    };

    /// Everything that calls back to the owner. Kept apart, as most frames and many tweens need none of it.
    struct Callbacks {
        std::function<void()> onStart, onLoop, onStop, onCancel, onComplete;
        std::vector<Fraction> onFrac;
        ParametrizedCurve curve;
    };

    static std::unique_ptr<Callbacks> takeCallbacks(TransitionParams& params, ParametrizedCurve curve);

    void advance();
    void step(Millis passTime);
    void complete();
    void loop();
    void revert();
    void fireFractions(Millis passTime);
    void followCurve(Millis passTime);
    std::span<Fraction> fractions() const;
    void tell(std::function<void()> Callbacks::*callback) const;
    void tell(const std::function<void()>& callback) const;
    /// Whether a callback has ended the tween or taken its target away.
    bool isInterrupted() const { return hasEnded_ || target_.isMissing(); }
    bool isOwnerGone() const { return owner_.expired(); }

    TransitionTarget target_;
    std::vector<Track> tracks_;
    Millis prevTime_ = now();
    Millis passTime_;  // Negative during the delay.
    Millis time_;
    Easing easing_;
    Easing easingBounce_;
    int loopCount_;
    bool bounces_;
    bool hasStarted_ = false;
    bool hasEnded_ = false;
    bool callsBackEachStep_ = false;
    Lifetime owner_;
    std::unique_ptr<Callbacks> callbacks_;  // Null when there are none.
};

}  // namespace qb

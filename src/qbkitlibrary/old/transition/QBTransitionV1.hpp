#pragma once

#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace qb::old {

/// The first version of the transition module. From the moment it is loaded it lists every tween of the engine,
/// whoever starts it, so that all of them can be cancelled at once.
class QBTransitionV1 {
public:
    /// Whether a tween is within the reach of `cancelAll`.
    enum class Add { no, yes };

    QBTransitionV1();
    ~QBTransitionV1();
    QBTransitionV1(const QBTransitionV1&) = delete;
    QBTransitionV1& operator=(const QBTransitionV1&) = delete;

    /// The engine's `tweenTo` and `tweenFrom`, which may stay off the list.
    Tween to(const Owner& owner, Weak<DisplayObject> target, TweenParams params, Add add = Add::yes);
    Tween from(const Owner& owner, Weak<DisplayObject> target, TweenParams params, Add add = Add::yes);
    /// Fades one object out while the other fades in, as a single tween.
    Tween dissolve(const Owner& owner, Weak<DisplayObject> source, const Weak<DisplayObject>& destination,
                   Millis time = 500ms, Millis delay = 0ms, Add add = Add::yes);

    /// Ends a tween where it stands; harmless without one.
    static void cancel(const Tween& handle = {}) { handle.cancel(); }
    /// Ends every listed tween.
    void cancelAll() { listed_.cancelAllTransitions(); }

private:
    TransitionControls listed_;
    Add addsNext_ = Add::yes;
};

/// Gives an object slots for tweens that were started elsewhere.
class TransitionControlsV1 {
public:
    /// Keeps the tween under the next position, and returns that.
    ControlId startTransition(const Tween& transition) { return slots_.addTransitionHandle(transition); }
    /// Keeps the tween under the id, and returns it. The tween that was there is cancelled.
    ControlId startTransition(const ControlId& id, const Tween& transition) {
        return slots_.addTransitionHandle(transition, id);
    }
    void cancelTransition(const ControlId& id) { slots_.cancelTransition(id); }
    void cancelAllTransitions() { slots_.cancelAllTransitions(); }

private:
    TransitionControls slots_;
};

}  // namespace qb::old

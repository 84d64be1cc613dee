#pragma once

#include <memory>

#include "qbkitlibrary/runtime/TransitionParams.hpp"

namespace engine {
class TouchJoint;
}

namespace qb {

class RunningTransition;

/// A handle to a tween of `QBTransitionImproved`. Dropping it does not cancel the tween; on an ended tween every
/// operation does nothing.
class TransitionHandle {
public:
    TransitionHandle() = default;
    explicit TransitionHandle(std::weak_ptr<RunningTransition> transition) : transition_(std::move(transition)) {}

    /// Ends the tween where it stands, with its `onStop` and `onCancel`.
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Makes the tween's time run that many times as fast.
    void setTimeScale(double timeScale) const;

    /// Whether the tween has yet to end; a paused tween counts.
    explicit operator bool() const;

private:
    std::weak_ptr<RunningTransition> transition_;
};

/// The library's own tweens. The owner is whatever the callbacks capture: once it is destroyed they no longer run,
/// while the move itself goes on for as long as its target is on the display.
namespace QBTransitionImproved {

/// Moves the target to the given values.
TransitionHandle to(const Owner& owner, const Weak<DisplayObject>& target, TransitionParams params);
/// Puts the target at the given values now, and moves it back to those that it had.
TransitionHandle from(const Owner& owner, const Weak<DisplayObject>& target, TransitionParams params);

/// The same two for the target point of a joint.
TransitionHandle to(const Owner& owner, TouchJoint& joint, TransitionParams params);
TransitionHandle from(const Owner& owner, TouchJoint& joint, TransitionParams params);

/// Each acts on every tween, newest first.
void cancelAll();
void pauseAll();
void resumeAll();

/// How many tweens are running, waiting or paused.
std::size_t count();

}  // namespace QBTransitionImproved
}  // namespace qb

#pragma once

#include <optional>

#include "engine/time/Tween.hpp"
#include "qbkitlibrary/runtime/ControlSlots.hpp"
#include "qbkitlibrary/runtime/QBTransitionImproved.hpp"

namespace qb {

/// Gives an object named and numbered tweens of two sets: the engine's (`transitionTo`) and the library's improved
/// ones (`startTransition`). Starting a tween under an id cancels the tween of the same set under that id.
///
/// Pausing, resuming and cancelling reach only the set that was installed last; the tweens of the other run on to their
/// end. An object begins with the engine's set, and its first `startTransition` installs the improved one if nothing
/// has before. No callback of either set runs after the object is destroyed.
class TransitionControls : public virtual Owner {
public:
    /// Installs the engine's set afresh; its earlier tweens run on, out of reach.
    void addTransitionControls();
    /// Installs the improved set afresh; its earlier tweens run on, out of reach.
    void addImprovedTransitionControls();

    /// Starts an engine tween under the id or the next free position, and returns which.
    ControlId transitionTo(Weak<DisplayObject> target, TweenParams params, std::optional<ControlId> id = {});
    /// The same for a tween from the given values back to the target's own.
    ControlId transitionFrom(Weak<DisplayObject> target, TweenParams params, std::optional<ControlId> id = {});
    /// Takes in an engine tween that was started elsewhere.
    ControlId addTransitionHandle(const Tween& handle, std::optional<ControlId> id = {});

    /// Starts an improved tween under the next free position, and returns that.
    ControlId startTransition(const Weak<DisplayObject>& target, TransitionParams params);
    /// Starts an improved tween under the id, and returns it.
    ControlId startTransition(const ControlId& id, const Weak<DisplayObject>& target, TransitionParams params);
    /// Takes in an improved tween, such as one of `QBTransitionImproved::from`.
    ControlId startTransition(const TransitionHandle& handle);
    ControlId startTransition(const ControlId& id, const TransitionHandle& handle);

    void pauseTransition(const ControlId& id);
    void resumeTransition(const ControlId& id);
    /// Cancels the tween under the id; the engine's set also forgets the id, so that its position is free again.
    void cancelTransition(const ControlId& id);

    void pauseAllTransitions();
    void resumeAllTransitions();
    /// Cancels every tween of the installed set. Their entries stay until the ended tweens are swept away, so the
    /// positions that they hold are not handed out again at once.
    void cancelAllTransitions();

private:
    using EngineStart = Tween (*)(const Owner&, Weak<DisplayObject>, TweenParams);

    ControlId startEngineTween(EngineStart start, Weak<DisplayObject> target, TweenParams params,
                               std::optional<ControlId> id);
    ControlId claimEngineSlot(std::optional<ControlId> id);
    ControlSlots<TransitionHandle>& improvedSlots();
    /// Applies the action to the installed set's tweens under the id, or to all of them.
    void forInstalled(const std::optional<ControlId>& id, auto action);

    ControlSlots<Tween> transitions_;
    std::optional<ControlSlots<TransitionHandle>> qbtransitions_;
    bool isImprovedInstalled_ = false;
};

}  // namespace qb

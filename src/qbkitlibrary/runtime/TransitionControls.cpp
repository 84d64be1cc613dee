/*
 * Files tweens under ids in two separate sets, the engine's and the improved one, and steers
 * whichever set `isImprovedInstalled_` points at. Starting a tween under an id cancels what the
 * same set holds there, files the new handle and returns the id. Engine tweens are started on the
 * runtime, with callbacks that are tied to this object's lifetime; improved ones are made with
 * this object as their owner. Only the first improved tween can switch the installed set by being
 * started; an engine tween leaves it as it is.
 */
#include "qbkitlibrary/runtime/TransitionControls.hpp"

#include <algorithm>

namespace qb {
namespace {

// Replaces the callback in place with one that does nothing once the owner is gone.
template <class... Args>
void tieCallbackTo(const Owner& owner, std::function<void(Args...)>& callback) {
    // An empty callback must stay empty: a wrapper around it would look callable and throw
    // `std::bad_function_call` when run.
    if (!callback) return;
    // Captures the lifetime and not the owner, so that the check still works after the owner's
    // destruction.
    callback = [lifetime = owner.lifetime(), inner = std::move(callback)](Args... args) {
        if (!lifetime.expired()) inner(args...);
    };
}

// Generic, so that these three actions serve both the engine's `Tween` and `TransitionHandle`.
constexpr auto pauseHandle = [](const auto& handle) { handle.pause(); };
constexpr auto resumeHandle = [](const auto& handle) { handle.resume(); };
constexpr auto cancelHandle = [](const auto& handle) { handle.cancel(); };

}  // namespace

// Leaves `qbtransitions_` in place; the improved set only stops being the one that is steered.
void TransitionControls::addTransitionControls() {
    transitions_ = {};
    isImprovedInstalled_ = false;
}

void TransitionControls::addImprovedTransitionControls() {
    qbtransitions_.emplace();
    isImprovedInstalled_ = true;
}

ControlId TransitionControls::transitionTo(Weak<DisplayObject> target, TweenParams params,
                                           std::optional<ControlId> id) {
    return startEngineTween(tweenTo, std::move(target), std::move(params), std::move(id));
}

ControlId TransitionControls::transitionFrom(Weak<DisplayObject> target, TweenParams params,
                                             std::optional<ControlId> id) {
    return startEngineTween(tweenFrom, std::move(target), std::move(params), std::move(id));
}

ControlId TransitionControls::addTransitionHandle(const Tween& handle, std::optional<ControlId> id) {
    ControlId slot = claimEngineSlot(std::move(id));
    transitions_.add(slot, handle);
    return slot;
}

ControlId TransitionControls::startTransition(const Weak<DisplayObject>& target, TransitionParams params) {
    return startTransition(QBTransitionImproved::to(*this, target, std::move(params)));
}

// The new tween is made before the old one under the id is cancelled, so it has read its starting
// values before the old one's callbacks run.
ControlId TransitionControls::startTransition(const ControlId& id, const Weak<DisplayObject>& target,
                                              TransitionParams params) {
    return startTransition(id, QBTransitionImproved::to(*this, target, std::move(params)));
}

ControlId TransitionControls::startTransition(const TransitionHandle& handle) {
    return startTransition(improvedSlots().nextPosition(), handle);
}

ControlId TransitionControls::startTransition(const ControlId& id, const TransitionHandle& handle) {
    // The old tween's callbacks run before the new one is in place, so that a cancel from there cannot reach it.
    ControlId slot = id;
    // Searches by the copy, since the callbacks that run here could change or destroy what the
    // caller's reference names.
    std::ranges::for_each(improvedSlots().find(slot), cancelHandle);
    improvedSlots().add(slot, handle);
    return slot;
}

void TransitionControls::forInstalled(const std::optional<ControlId>& id, auto action) {
    // A generic lambda, because the two sets hold different handle types. Without an id it takes
    // the whole set.
    const auto apply = [&](const auto& slots) { std::ranges::for_each(id ? slots.find(*id) : slots.all(), action); };
    // The flag is set only once `qbtransitions_` has been filled, and nothing empties that again,
    // so the dereference needs no check.
    isImprovedInstalled_ ? apply(*qbtransitions_) : apply(transitions_);
}

void TransitionControls::pauseTransition(const ControlId& id) { forInstalled(id, pauseHandle); }
void TransitionControls::resumeTransition(const ControlId& id) { forInstalled(id, resumeHandle); }
void TransitionControls::cancelTransition(const ControlId& id) {
    forInstalled(id, cancelHandle);
    // The engine's set lets go of the id at once, the improved one once the tween is swept away.
    if (!isImprovedInstalled_) transitions_.forget(id);
}

void TransitionControls::pauseAllTransitions() { forInstalled(std::nullopt, pauseHandle); }
void TransitionControls::resumeAllTransitions() { forInstalled(std::nullopt, resumeHandle); }

void TransitionControls::cancelAllTransitions() { forInstalled(std::nullopt, cancelHandle); }

ControlId TransitionControls::startEngineTween(EngineStart start, Weak<DisplayObject> target, TweenParams params,
                                               std::optional<ControlId> id) {
    // The move belongs to the runtime and only its callbacks to this object: a step may be gone before the bowl that
    // it sent sliding has arrived.
    for (auto* callback : {&params.onStart, &params.onRepeat, &params.onCancel, &params.onComplete}) {
        tieCallbackTo(*this, *callback);
    }
    tieCallbackTo(*this, params.onUpdate);

    // Claimed before `start` is called, so that the old tween's callbacks have run by the time the
    // new tween begins.
    ControlId slot = claimEngineSlot(std::move(id));
    transitions_.add(slot, start(runtime(), std::move(target), std::move(params)));
    return slot;
}

// With an id, cancels before forgetting, because the entry is what leads to the tween. Without
// one, nothing is cancelled.
ControlId TransitionControls::claimEngineSlot(std::optional<ControlId> id) {
    if (!id) return transitions_.nextPosition();
    std::ranges::for_each(transitions_.find(*id), cancelHandle);
    transitions_.forget(*id);
    return *id;
}

// Installs the improved set only if it has never existed. After `addTransitionControls` an
// existing one is used again without becoming the installed set.
ControlSlots<TransitionHandle>& TransitionControls::improvedSlots() {
    if (!qbtransitions_) addImprovedTransitionControls();
    return *qbtransitions_;
}

}  // namespace qb

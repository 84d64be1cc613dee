/*
 * Turns requests to move a display object or a joint's target point into tweens on the shared
 * `TransitionStack`, and controls them through weak handles. Both kinds of target are wrapped in a
 * `TransitionTarget`, so they share one path; `from` differs only in rewriting the goals before it
 * joins that path.
 */
#include "qbkitlibrary/runtime/QBTransitionImproved.hpp"

#include <algorithm>

#include "engine/physics/TouchJoint.hpp"
#include "qbkitlibrary/runtime/RunningTransition.hpp"
#include "qbkitlibrary/runtime/TransitionStack.hpp"

namespace qb {
namespace {

TransitionHandle startTowards(const Owner& owner, TransitionTarget target, TransitionParams&& params) {
    return require<TransitionStack>().add(owner, std::move(target), std::move(params));
}

// Sets each property to its given value now and makes the present value the goal. With x at 10 and
// a goal of 50, x jumps to 50 and the goal becomes 10; with `delta` and 40, x jumps to 50 and the
// goal becomes -40.
TransitionHandle startBackFrom(const Owner& owner, TransitionTarget target, TransitionParams&& params) {
    for (const auto& property : target.properties()) {
        auto& value = params.*property.goal;
        // A property without a goal, or without a readable value, is left alone.
        if (const auto current = value && !target.isMissing() ? property.get(target) : std::nullopt) {
            property.set(target, params.delta ? *current + *value : *value);
            value = params.delta ? -*value : *current;
        }
    }
    // Must follow the loop, because `RunningTransition` reads its start values in its constructor.
    return startTowards(owner, std::move(target), std::move(params));
}

}  // namespace

void TransitionHandle::cancel() const {
    if (const auto transition = transition_.lock()) transition->cancel();
}

void TransitionHandle::pause() const {
    if (const auto transition = transition_.lock()) transition->isActive = false;
}

void TransitionHandle::resume() const {
    if (const auto transition = transition_.lock()) transition->isActive = true;
}

void TransitionHandle::setTimeScale(double timeScale) const {
    if (const auto transition = transition_.lock()) transition->timeScale = timeScale;
}

TransitionHandle::operator bool() const {
    const auto transition = transition_.lock();
    // A tween can have ended while something still holds it, so both are checked.
    return transition && !transition->hasEnded();
}

namespace QBTransitionImproved {

TransitionHandle to(const Owner& owner, const Weak<DisplayObject>& target, TransitionParams params) {
    return startTowards(owner, TransitionTarget(target), std::move(params));
}

TransitionHandle from(const Owner& owner, const Weak<DisplayObject>& target, TransitionParams params) {
    return startBackFrom(owner, TransitionTarget(target), std::move(params));
}

TransitionHandle to(const Owner& owner, TouchJoint& joint, TransitionParams params) {
    return startTowards(owner, TransitionTarget(joint), std::move(params));
}

TransitionHandle from(const Owner& owner, TouchJoint& joint, TransitionParams params) {
    return startBackFrom(owner, TransitionTarget(joint), std::move(params));
}

void cancelAll() { require<TransitionStack>().applyNewestFirst(&TransitionHandle::cancel); }
void pauseAll() { require<TransitionStack>().applyNewestFirst(&TransitionHandle::pause); }
void resumeAll() { require<TransitionStack>().applyNewestFirst(&TransitionHandle::resume); }

std::size_t count() { return require<TransitionStack>().count(); }

}  // namespace QBTransitionImproved
}  // namespace qb

#include "qbkitlibrary/old/transition/QBTransitionV1.hpp"

#include "engine/Runtime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/time/TweenList.hpp"

namespace qb::old {

QBTransitionV1::QBTransitionV1() {
    runtime().tweens().onAdded = [this](const Tween& tween) {
        if (std::exchange(addsNext_, Add::yes) == Add::yes) listed_.addTransitionHandle(tween);
    };
}

QBTransitionV1::~QBTransitionV1() { runtime().tweens().onAdded = nullptr; }

Tween QBTransitionV1::to(const Owner& owner, Weak<DisplayObject> target, TweenParams params, Add add) {
    addsNext_ = add;
    return tweenTo(owner, std::move(target), std::move(params));
}

Tween QBTransitionV1::from(const Owner& owner, Weak<DisplayObject> target, TweenParams params, Add add) {
    addsNext_ = add;
    return tweenFrom(owner, std::move(target), std::move(params));
}

Tween QBTransitionV1::dissolve(const Owner& owner, Weak<DisplayObject> source, const Weak<DisplayObject>& destination,
                               Millis time, Millis delay, Add add) {
    if (destination) {
        destination->alpha = 0;
        destination->isVisible = true;
    }
    const auto fadeIn = [destination](double progress) {
        if (destination) destination->alpha = progress;
    };
    return to(owner, std::move(source), {.alpha = 0, .time = time, .delay = delay, .onUpdate = fadeIn}, add);
}

}  // namespace qb::old

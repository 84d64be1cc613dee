/*
 * Disables a button for a time while a masked fill slides over it. `delay` starts the animation,
 * whose completion calls `restore`, and `delayCount_` ties each completion to its own delay.
 */
#include "qbkitlibrary/widgets/buttons/QBTimedButton.hpp"

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Travel.hpp"

namespace qb {

// `initial_` measures `fillImage_`, so that member must be declared before it. With the preset
// offsets and orientation, a fill 50 high starts at y = -50 + 50 = 0 and ends at -50.
QBTimedButton::QBTimedButton(const TimedButtonParams& params)
    : delayTime(params.delayTime),
      button_(add(QBStyle::newStateButton({.states = {params.enabledButtonParams, params.disabledButtonParams}}))),
      fillGroup_(emplace<Group>()),
      fillImage_(fillGroup_->add(QBStyle::newPicture(params.fillImage))),
      initial_(Point{params.fillInitialOffsetX, params.fillInitialOffsetY} -
               strideOf(fillImage_->contentBounds().size(), params.orientation)),
      final_{params.fillFinalOffsetX, params.fillFinalOffsetY} {
    fillGroup_->mask = newMask(params.fillMask);
    fillGroup_->setPosition({params.fillOffsetX, params.fillOffsetY});
    showState(kStateEnabled);
}

void QBTimedButton::delay() {
    // A second call during a delay neither restarts nor lengthens it.
    if (!isEnabled()) return;
    showState(kStateDisabled);
    // The animation of a delay that was cut short, whoever made it, must not end the next one.
    makeDelayAnimation([self = Weak(this), count = ++delayCount_] {
        if (self && self->delayCount_ == count) self->restore();
    });
}

void QBTimedButton::restore() {
    if (isEnabled()) return;
    // An early restore would otherwise leave the fill's tween running.
    cancelAllTransitions();
    showState(kStateEnabled);
}

void QBTimedButton::makeDelayAnimation(const Handler<>& onComplete) {
    // The last delay left the fill at its end or somewhere on the way.
    fillImage_->setPosition(initial_);
    startTransition(fillImage_, {.x = final_.x, .y = final_.y, .time = delayTime, .onComplete = onComplete});
}

void QBTimedButton::showState(int state) {
    button_->setState(state);
    fillGroup_->isVisible = state == kStateDisabled;
}

}  // namespace qb

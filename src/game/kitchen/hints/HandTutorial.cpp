/*
 * Repeats a hand gesture as a chain of timers and transitions: pause, fade in, press, drag, lift,
 * fade out, and back to runCycle. Since each link is started by the one before, cancelling timers
 * and transitions breaks the loop. handGroup_ holds both hand pictures and also marks the tutorial
 * as active.
 */
#include "game/kitchen/hints/HandTutorial.hpp"

#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr Millis handFadeTime = 150ms;
constexpr Millis handBeat = 50ms;

}  // namespace

HandTutorial::HandTutorial(HandTutorialParams params)
    : GameObject(GameConstants::kGameObjectNotifications), params_(params) {}

void HandTutorial::startTutorial() {
    // Ends a loop that is already running, so that two never run side by side.
    stopTutorial();
    handGroup_ = emplace<Group>();
    hand_ = handGroup_->add(QBStyle::newImage({sheets::mixing, "tutorialhand_normal"}));
    pressingHand_ = handGroup_->add(QBStyle::newImage({sheets::mixing, "tutorialhand_touch"}));
    hand_->alpha = pressingHand_->alpha = 0;
    resetPosition();
    // The pause in runCycle comes on top: a start delay of 1000 ms and a time of 500 ms show the
    // hand after 1500 ms.
    startTimer("hand", params_.startDelay, [this] { runCycle(); });
}

void HandTutorial::stopTutorial() {
    // Cancelled before the group goes, because the pending callbacks use the hands in it.
    stopAllTimers();
    cancelAllTransitions();
    removeAndReset(handGroup_);
}

void HandTutorial::resetPosition() {
    if (handGroup_) handGroup_->setPosition(params_.from);
}

// A point left out keeps its value, so a target can be changed here but not cleared. A new target
// counts from the next drag.
void HandTutorial::setNewPosition(std::optional<Point> from, std::optional<Point> to) {
    if (from) params_.from = *from;
    if (to) params_.to = to;
    resetPosition();
}

void HandTutorial::runCycle() {
    resetPosition();
    startTimer("hand", params_.time, [this] {
        transitionTo(hand_, {.alpha = 1, .time = handFadeTime, .onComplete = [this] { press(); }}, "showHand");
    });
}

void HandTutorial::press() {
    startTimer("hand", handBeat, [this] {
        showPressing(true);
        startTimer("hand", handBeat, [this] { drag(); });
    });
}

void HandTutorial::drag() {
    qbAudio().playSound(sounds::kSFXTutorial);
    // For a tap the target is the start, and the transition merely holds the press for its
    // duration.
    const Point to = params_.to.value_or(params_.from);
    transitionTo(handGroup_,
                 {.x = to.x,
                  .y = to.y,
                  .time = params_.easing ? 1000ms : 500ms,
                  .easing = params_.easing.value_or(Easing::linear),
                  .onComplete = [this] { lift(); }},
                 "dragHand");
}

void HandTutorial::lift() {
    showPressing(false);
    // Without an easing the hand fades where the drag ended, and runCycle puts it back unseen.
    if (params_.easing) resetPosition();
    transitionTo(hand_, {.alpha = 0, .time = handFadeTime, .delay = handBeat, .onComplete = [this] { runCycle(); }},
                 "hideHand");
}

void HandTutorial::showPressing(bool isPressing) {
    pressingHand_->alpha = isPressing ? 1 : 0;
    hand_->alpha = isPressing ? 0 : 1;
}

}  // namespace mellotop

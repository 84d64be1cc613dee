/*
 * Blinks a rising arrow in a cycle that schedules itself anew until stopTutorial cancels it.
 */
#include "game/kitchen/hints/RisingArrow.hpp"

#include "game/config/Sheets.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {

RisingArrow::RisingArrow() : arrowImage_(add(QBStyle::newImage({sheets::doughRaw, "machine_turnon"}))) {
    arrowImage_->setAnchor(ReferencePoint::bottomRight);
    arrowImage_->alpha = 0;
}

void RisingArrow::startTutorial(Millis firstWait) {
    // A second start must not add a second cycle beside the first.
    if (!std::exchange(isTutorialActive_, true)) startTimer(firstWait, [this] { animateTutorial(); });
}

void RisingArrow::stopTutorial() {
    isTutorialActive_ = false;
    stopAllTimers();
    cancelAllTransitions();
    arrowImage_->alpha = 0;
}

void RisingArrow::animateTutorial() {
    const auto again = [this] { startTimer(pause, [this] { animateTutorial(); }); };
    arrowImage_->y = 0;
    transitionTo(arrowImage_, {.alpha = 1, .time = 150ms});
    transitionTo(arrowImage_, {.y = -55, .time = 300ms, .delay = 100ms});
    // The last of the three to end, at 550 ms, so it carries the restart; with the pause, a cycle
    // takes 2050 ms.
    transitionTo(arrowImage_, {.alpha = 0, .time = 150ms, .delay = 400ms, .onComplete = again});
}

}  // namespace mellotop

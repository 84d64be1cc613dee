/*
 * Adds a delayed hint to the whisking: a picture of a whisk that rocks over the bowl while the
 * real one lies idle, and fades as soon as it moves. The base class reports both events, and
 * `isTutorialActive_` makes repeated reports harmless.
 */
#include "game/kitchen/mixing/Step2.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {

void Step2::onStart() {
    tutorialImage_ = add(QBStyle::newImage({sheets::mixing, "utensil_whiskertutorial"}));
    tutorialImage_->setPosition(recipient().position() - Point{0, 20});
    tutorialImage_->alpha = 0;
    createWhisker(400ms);
    // Shows the spills and sets the rotation to 0, from which `mix` counts.
    recipient().resetMixture(2);
}

void Step2::onMixed() {
    // The stars wait until the whisk is back in its place.
    returnWhisker([this] { celebrate(); });
}

void Step2::startTutorial() {
    if (!std::exchange(isTutorialActive_, true)) startTimer("tutorial", 1500ms, [this] { animateTutorial(); });
}

void Step2::animateTutorial() {
    // The rocking runs between 0 and 30 degrees, so it has to start from 0 each time.
    tutorialImage_->rotation = 0;
    startTransition("showTutorial", tutorialImage_, {.alpha = 1, .time = 500ms});
    startTransition("spinTutorial", tutorialImage_,
                    {.rotation = 30,
                     .time = 500ms,
                     .easing = Easing::inOutQuad,
                     .loopCount = -1,
                     .loopDirection = LoopDirection::bounce});
}

void Step2::stopTutorial() {
    if (!std::exchange(isTutorialActive_, false)) return;
    stopTimer("tutorial");
    cancelTransition("spinTutorial");
    startTransition("showTutorial", tutorialImage_, {.alpha = 0, .time = 100ms});
}

}  // namespace mellotop

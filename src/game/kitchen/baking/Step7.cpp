/*
 * Turns the tilt of a dragged bowl into pouring time, and pouring time into the picture of a
 * filling pan. tiltBowl starts and stops the stream; while it runs, countPouring adds up the time
 * of each frame and showDough draws the level. After more than five seconds in total,
 * finishPouring takes the bowl away and completes the step. The bowl and hints are made in
 * onStart, the emitter and batter at the first pour.
 */
#include "game/kitchen/baking/Step7.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/baking/PouringStream.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr Seconds totalDropingTime = 5s;
constexpr double bowlSpoutX = 170;
// Half a degree for each point of drag: 80 points up reach the pouring tilt of -40, and 120 the
// full -60.
constexpr double tiltPerPoint = 0.5;
constexpr double fullTilt = -60;
constexpr double pouringTilt = -40;

double bowlAwayX() { return bowlSpoutX + screen().screenWidth; }

}  // namespace

Step7::Step7(Ref<Mold> mold, Ingredient firstFlavour, Completion onComplete)
    : GameStep("Step7", std::move(onComplete)),
      mold_(std::move(mold)),
      firstFlavour_(firstFlavour),
      grip_({.onGrab = [this](const TouchEvent&) { handTutorialBowl_->stopTutorial(); },
             .onMove = [this](const TouchEvent& event) { tiltBowl(event); },
             .onRelease = [this](const TouchEvent&) { releaseBowl(); }}) {}

void Step7::onStart() {
    bowl_ = add(QBStyle::newImage({sheets::mixer, "standmixer_bowl"}));
    // The bowl turns about its anchor, so this makes it tip over its left edge, where the batter
    // leaves it.
    bowl_->setAnchor(ReferencePoint::centerLeft);
    bowl_->setPosition({bowlAwayX(), screen().centerY - 45});
    transitionTo(bowl_, {.x = bowlSpoutX, .time = 800ms}, "enterBowl");
    addHints();
}

void Step7::onStop() {
    GameStep::onStop();
    // Must come before the emitter is dropped, because it still stops it.
    stopDoughParticles();
    removeAndReset(doughEmitter_);
    arrow_->stopTutorial();
    handTutorialBowl_->stopTutorial();
}

void Step7::addHints() {
    handTutorialBowl_ = emplace<HandTutorial>(
        HandTutorialParams{.from = {260, bowl_->y + 70}, .to = Point{260, bowl_->y - 40}, .time = 1000ms});
    handTutorialBowl_->startTutorial();
    arrow_ = emplace<RisingArrow>();
    arrow_->setPosition({bowlSpoutX + 140, bowl_->y + 50});
    arrow_->startTutorial(3500ms);
}

void Step7::tiltBowl(const TouchEvent& event) {
    arrow_->stopTutorial();
    // Upward drags are negative: 100 points up give -50, and 200 points are held at -60.
    const double tilt = std::max((event.y - event.yStart) * tiltPerPoint, fullTilt);
    tilt <= pouringTilt ? startDoughParticles() : stopDoughParticles();
    // A finger below its starting point has stopped the stream above, but does not tip the bowl
    // backwards.
    if (tilt > 0) return;
    // Without this, the swing back from an earlier release would work against the finger.
    cancelTransition("resetRotation");
    bowl_->rotation = tilt;
}

void Step7::releaseBowl() {
    arrow_->startTutorial();
    transitionTo(bowl_, {.rotation = 0, .time = 250ms}, "resetRotation");
    stopDoughParticles();
    handTutorialBowl_->startTutorial();
}

void Step7::startDoughParticles() {
    // Made once. Later pours go on with the same emitter and the same batter, so a pause loses
    // nothing.
    if (!doughEmitter_) {
        doughEmitter_ = add(QBParticleLoader::newEmitter({.filePath = pouringStreamFile(firstFlavour_)}));
        doughGroup_ = mold_->newDoughGroup();
        smallDough_ = addDough("mold_dough");
        smallDough_->setScale(0.1);
    }
    // Follows the lip as the bowl turns: the x offset is 23 upright, 9 at a tilt of -40 and 2 at
    // -60.
    doughEmitter_->setPosition(bowl_->position() + Point{23 - 21 * bowl_->rotation / fullTilt, -13});
    if (pouring_) return;
    doughEmitter_->start();
    // Taken afresh at each start, so that the pause between two pours is not counted.
    lastDropInstant_ = wallNow();
    pouring_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { countPouring(); });
    qbAudio().playSound(sounds::kSFXBatterIntoPan);
}

void Step7::stopDoughParticles() {
    // Called on every move below the pouring tilt. The listener exists only after the emitter
    // does, so this also covers the time before the first pour.
    if (!pouring_) return;
    pouring_.remove();
    qbAudio().stopSound(sounds::kSFXBatterIntoPan);
    doughEmitter_->stop();
}

void Step7::countPouring() {
    const WallTime instant = wallNow();
    // A clock that is set back must not empty the pan.
    dropingTime_ += std::max<Seconds>(instant - std::exchange(lastDropInstant_, instant), 0s);
    showDough();
    if (dropingTime_ > totalDropingTime) finishPouring();
}

// A puddle swells for the first half of the time; in the second, batter of the pan's shape rises.
void Step7::showDough() {
    // A long gap between two frames counts in full, but fills the pan no more than to its rim.
    const double halves = 2 * std::min(dropingTime_ / totalDropingTime, 1.0);
    if (halves < 1) return smallDough_->setScale(halves);
    if (!moldDough_) {
        moldDough_ = addDough("mold_" + moldNameKey(mold_->shape()) + "dough");
        moldDough_->alpha = 0;
        transitionTo(moldDough_, {.alpha = 1, .time = 500ms}, "showMoldDough");
        // The puddle waits until the batter above has faded in, so that the pan never looks empty.
        transitionTo(smallDough_, {.alpha = 0, .time = 500ms, .delay = 500ms}, "hideSmallDough");
    }
    moldDough_->y = 10 * (2 - halves);
}

Ref<Image> Step7::addDough(const std::string& frame) {
    const Color tintRaw = ingredientManager().getIngredientTintRaw(firstFlavour_);
    return doughGroup_->add(QBStyle::newImage({.sheet = sheets::doughRaw, .name = frame, .color = tintRaw}));
}

void Step7::finishPouring() {
    stopDoughParticles();
    grip_.disable();
    handTutorialBowl_->stopTutorial();
    showStarParticle(mold_->position() - Point{0, 30});
    // Entry and exit both drive x and must not run together.
    cancelTransition("enterBowl");
    transitionTo(bowl_, {.x = bowlAwayX(), .rotation = 0, .time = 800ms}, "exitBowl");
    // Longer than the bowl's 800 ms exit, so it has left by then.
    startTimer(1200ms, [this] { complete(); });
}

}  // namespace mellotop

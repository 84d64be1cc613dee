/*
 * Turns the drag of a piping bag into frosting painted on the cupcake's canvas. Grip callbacks
 * drive it: a grab stops the hint and starts the sound, each move places the bag and stamps two
 * circles at its nozzle, and a release has the canvas saved and sends the bag back. The hundredth
 * move brings stars and the next button, whose tap takes the bag away and completes the step. The
 * bag is a child of the cupcake, so its places on screen are converted to the cupcake's
 * coordinates.
 */
#include "game/kitchen/cupcake/Step12.hpp"

#include "engine/display/shapes/Circle.hpp"
#include "engine/render/Graphics.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/hints/HandTutorial.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr int neededBrushes = 100;
constexpr double frostingRadius = 20;
constexpr Size frostingTile{136.25, 107};
constexpr Point nozzle{-60, 90};

Point bagRest() { return {screen().screenRight - 40, screen().centerY - 40}; }

void playPipingSound() { qbAudio().playSound(randomSource().pick(sounds::kSFXFillIcing->variants)); }

}  // namespace

Step12::Step12(Ref<Cupcake> cupcake, Completion onComplete)
    : GameStep("Step12", std::move(onComplete)),
      cupcake_(std::move(cupcake)),
      grip_({.onGrab = [this](const TouchEvent&) { pickUpBag(); },
             .onMove = [this](const TouchEvent& event) { pipe(event.position()); },
             .onRelease = [this](const TouchEvent&) { releaseBag(); },
             .onCancel = [this](const TouchEvent&) { stopPiping(); },
             .takesSlidingFinger = false}) {
    expect(cupcake_, "ERROR : Step12 - there is no cupcake to frost");
    nextButton_ = addNextButton([this] { nextButtonEvent(); });
    hint_ = emplace<HandTutorial>(
        HandTutorialParams{.from = bagRest() - Point{0, 20}, .to = screen().center(), .time = 1000ms});
    cupcake_->frostingSnapshot->y = -80;

    bag_ = cupcake_->emplace<Group>();
    bag_->insert(QBStyle::newImage({.sheet = sheets::frosting, .name = "frostingbag_notpressed"}));
    // The width can be measured only once the picture is in the bag. The bag waits a full width
    // past the right edge, from where sendBagHome brings it in.
    bag_->setPosition(cupcake_->contentToLocal({screen().screenRight + bag_->width(), bagRest().y}));
}

void Step12::onStart() {
    started = true;
    grip_.enable(*bag_);
    sendBagHome();
    hint_->startTutorial();
    // Puts the canvas as it stands into the file before a stroke has been saved, so that a restore
    // need not draw what an earlier cupcake left there.
    saveAfter(300ms);
    cupcake_->activateSnapshotRestore();
}

void Step12::onStop() {
    cupcake_->deactivateSnapshotRestore();
    hint_->stopTutorial();
    // The bag belongs to the cupcake, not to the step, and would otherwise stay on it.
    bag_->removeSelf();
    GameStep::onStop();
}

void Step12::pickUpBag() {
    // A slide home that is still under way would pull the bag away from the finger.
    cancelTransition("bag");
    hint_->stopTutorial();
    playPipingSound();
    startTimer("kConstantSoundTimer", 1500ms, playPipingSound, Timer::forever);
}

void Step12::pipe(Point finger) {
    bag_->setPosition(cupcake_->contentToLocal(finger + Point{20, -15}));
    stamp("cupcake_frosting.png", cupcake_->frostingColor.withAlpha(1));
    stamp("cupcake_frosting_reflex.png", {});
    cupcake_->frostingSnapshot->paint();
    // Counts moves, not distance. The test is for equality so that the stars come once, at move
    // 100, though painting goes on after it.
    if (++totalBrushes_ != neededBrushes) return;
    // The bag stays in hand, and goes on painting until it is let go.
    hint_->stopTutorial();
    celebrate();
}

void Step12::stopPiping() {
    stopTimer("kConstantSoundTimer");
    saveAfter(500ms);
}

void Step12::releaseBag() {
    stopPiping();
    if (totalBrushes_ < neededBrushes) hint_->startTutorial();
    sendBagHome();
}

void Step12::sendBagHome() {
    const Point home = cupcake_->contentToLocal(bagRest());
    transitionTo(bag_, {.x = home.x, .y = home.y, .time = 500ms}, "bag");
}

// Each stamp is a window on one texture that lies still on the canvas.
void Step12::stamp(const std::string& picture, Color tint) {
    Canvas& canvas = *cupcake_->frostingSnapshot;
    const Point at = canvas.contentToLocal(bag_->localToContent(nozzle));
    const auto circle = std::make_shared<Circle>(at, frostingRadius);
    circle->setFillColor(tint);
    ImageFill& fill = circle->fill.emplace(resourcesFolder + "Fillings/" + picture, repeating);
    // The tile keeps its own size instead of being squeezed into the circle: 136.25 / 40 is about
    // 3.4 circle widths. The offset below is counted in tiles, so a stamp at x 68.125 is shifted
    // by half a tile and overlapping stamps show one unbroken texture.
    fill.scaleX = frostingTile.width / (2 * frostingRadius);
    fill.scaleY = frostingTile.height / (2 * frostingRadius);
    fill.x = at.x / frostingTile.width;
    fill.y = at.y / frostingTile.height;
    canvas.insert(circle);
}

void Step12::saveAfter(Millis delay) {
    startTimer(delay, [this] { saveImage(*cupcake_->frostingSnapshot, Cupcake::frostingFile); });
}

void Step12::celebrate() {
    starParticleShot = true;
    showStarParticle(cupcake_->position());
    startTimer(1200ms, [this] { fadeIn(*nextButton_, 1000ms, [this] { starParticleShot = false; }); });
}

void Step12::nextButtonEvent() {
    // Lets one tap through. A second finds started already false, so the button cannot complete
    // the step twice.
    if (!std::exchange(started, false)) return;
    qbAudio().playSound(sounds::kSFXButtonIn);
    starParticleShot = false;  // The next button's fade-in may be cut short, and with it its end.
    grip_.disable();
    stopPiping();
    const auto removeBag = [this] { bag_->removeSelf(); };
    transitionTo(bag_, {.x = screen().screenWidth / 2 + bag_->width(), .time = 400ms, .onComplete = removeBag}, "bag");
    transitionTo(nextButton_, {.alpha = 0, .time = 500ms});
    startTimer(500ms, [this] { complete(); });
}

}  // namespace mellotop

/*
 * Lets the player drag a spray can over the iron and counts the moves made inside the spray area.
 * Each such move lays a faint stamp into the iron's oil group, and the 500th brings the stars and
 * the Next button. The can slides home under the transition name "spatulaReset", which a new drag
 * cancels. The repeating sound timer doubles as the sign that spraying is heard.
 */
#include "game/kitchen/baking/Step6.hpp"

#include "engine/display/shapes/Circle.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/display/SheetImages.hpp"

namespace mellotop {
namespace {

constexpr int neededBrushes = 500;
constexpr int mostStampsOnIron = 1500;  // Far more than it takes to soak the pan.
constexpr double oilStampRadius = 50;
constexpr double oilStampAlpha = 0.035;
constexpr Size oilPictureSize{251.25, 317};

Point canPlace() { return {screen().screenRight - 40, screen().centerY - 40}; }

// Fixed content coordinates, tested against the finger and not against the nozzle, which lies to
// the side of it.
bool isInSprayArea(Point finger) { return finger.x > 70 && finger.x < 300 && finger.y > 160 && finger.y < 520; }

/// Where the centre of the shape's oil picture lies on the iron.
Point oilPictureCenter(MoldShape shape) {
    switch (shape) {
        case MoldShape::kHeart:
        case MoldShape::kHexagon: return {1, -141.5};
        case MoldShape::kRound: return {-1, -144.5};
        case MoldShape::kStar: return {1, -125};
        default: return {-3, -129};
    }
}

void playSpraySound() { qbAudio().playSound(sounds::kSFXFillIcing); }

}  // namespace

Step6::Step6(Ref<Mold> mold, Completion onComplete)
    : GameStep("Step6", std::move(onComplete)),
      mold_(std::move(mold)),
      grip_({.onGrab = [this](const TouchEvent&) { startSpraying(); },
             .onMove = [this](const TouchEvent& event) { moveCan(event); },
             .onRelease = [this](const TouchEvent&) { dropCan(); },
             .onCancel = [this](const TouchEvent&) { stopSpraySound(); }}) {
    addCan();
    nextButton_ = addNextButton([this] { nextButtonEvent(); });
    // The hand stands over the whole scene, the bear and the driver's buttons too.
    handTutorial_ = make<HandTutorial>(
        HandTutorialParams{.from = canPlace() - Point{0, 20}, .to = screen().center(), .time = 1000ms});
}

void Step6::addCan() {
    const SheetReference& sheet = sheets::frosting;
    const auto frames = frameIndexesFromImageSheetByFormat(sheet.sheetInfo, "spray%d", 1, 2);
    can_ = add(newSprite(sheet.load(), {{"kSprayClosed", {frames.at(0)}}, {"kSprayOpened", {frames.at(1)}}}));
    // Waits far off to the right until onStart slides it to its place.
    can_->setPosition(mold_->localToContent({screen().screenRight + screen().screenWidth / 2, screen().centerY - 100}));
}

void Step6::onStart() {
    started = true;
    returnCan();
    grip_.enable(*can_);
}

void Step6::onStop() {
    GameStep::onStop();
    stopSpraySound();
    handTutorial_->stopTutorial();
    // The hand is not a child of this step, so it would stay on the scene if it were not removed
    // here.
    handTutorial_->removeSelf();
}

void Step6::startSpraying() {
    handTutorial_->stopTutorial();
    playSpraySound();
    startTimer("kConstantSoundTimer", 1500ms, playSpraySound, Timer::forever);
}

void Step6::moveCan(const TouchEvent& event) {
    // The can may still be sliding home, and that transition would pull it away from the finger.
    cancelTransition("spatulaReset");
    can_->setSequence("kSprayOpened");
    can_->setPosition(event.position() + Point{20, -15});
    if (!isInSprayArea(event.position())) return;
    layStamp();
    // Equality makes the goal fire once, although the count goes on with later moves, even when
    // the iron takes no more stamps.
    if (++totalBrushes_ == neededBrushes) reachGoal();
}

void Step6::dropCan() {
    closeCan();
    if (!isFinished()) handTutorial_->startTutorial();
    returnCan();
}

void Step6::closeCan() {
    can_->setSequence("kSprayClosed");
    stopSpraySound();
}

void Step6::returnCan() { transitionTo(can_, {.x = canPlace().x, .y = canPlace().y, .time = 500ms}, "spatulaReset"); }

void Step6::stopSpraySound() {
    // Reached by release, cancel, Next and onStop alike; without the timer there is nothing to
    // stop.
    if (!hasTimer("kConstantSoundTimer")) return;
    stopTimer("kConstantSoundTimer");
    qbAudio().stopSound(sounds::kSFXFillIcing);
}

// Every stamp is a round window on one picture that stays fixed to the iron.
void Step6::layStamp() {
    Group& oil = mold_->brushGroup();
    if (oil.numChildren() >= mostStampsOnIron) return;
    const Point nozzle = mold_->contentToLocal(can_->localToContent({-60, -20}));
    // Position relative to the picture's centre. On a round pan, a nozzle at (10, -50) gives (10,
    // 30), and the stamp lies at (-1, -144.5) + (10, 30) = (9, -114.5).
    const Point inPicture = nozzle + Point{0, 80};
    const auto stamp = oil.emplace<Circle>(oilPictureCenter(mold_->shape()) + inPicture, oilStampRadius);
    stamp->setFillColor(Color::gray(1, oilStampAlpha));
    ImageFill& fill = stamp->fill.emplace(resourcesFolder + "Fillings/mold_" + moldId(mold_->shape()) + ".png");
    // The stamp is 100 points wide, so the picture is scaled by 251.25 / 100 = 2.5125 to keep its
    // full size. The offsets are fractions of the picture: 10 points across are about 0.04.
    fill.scaleX = oilPictureSize.width / stamp->width();
    fill.scaleY = oilPictureSize.height / stamp->height();
    fill.x = inPicture.x / oilPictureSize.width;
    fill.y = inPicture.y / oilPictureSize.height;
}

bool Step6::isFinished() const { return totalBrushes_ >= neededBrushes; }

void Step6::reachGoal() {
    starParticleShot = true;
    showStarParticle(mold_->position());
    // The button starts to fade in 1.2 seconds after the goal and needs one more second.
    startTimer(1200ms, [this] { fadeIn(*nextButton_, 1000ms, [this] { starParticleShot = false; }); });
}

void Step6::nextButtonEvent() {
    // Further taps during the exit find the flag down, so that complete is called once.
    if (!std::exchange(started, false)) return;
    qbAudio().playSound(sounds::kSFXButtonIn);
    starParticleShot = false;  // The next button's fade-in may be cut short, and with it its end.
    grip_.disable();
    stopSpraySound();
    // Comes before the two exit transitions, which it would otherwise cancel as well.
    cancelAllTransitions();
    transitionTo(can_, {.x = screen().screenRight + can_->width(), .time = 400ms});
    transitionTo(nextButton_, {.alpha = 0, .time = 500ms});
    // As long as the slower of the two, the button's fade.
    startTimer(500ms, [this] { complete(); });
}

}  // namespace mellotop

/*
 * Leads through the baking as a chain of events, each of which opens the way to the next. Closing
 * the lid uncovers the plug; plugging in starts a five-second timer; its end allows the plug to be
 * pulled out; that brings the glove, and the glove at the handle opens the lid and completes the
 * step after a last look. One plug hint at most is due at a time, held in duePlugHint_, and it
 * rests while a finger works on the plug.
 */
#include "game/kitchen/baking/Step8.hpp"

#include <cmath>

#include "game/catalogues/IngredientManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/kitchen/baking/OvenGlove.hpp"
#include "game/kitchen/particles/ParticlePools.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "qbkitlibrary/ui/images/Backgrounds.hpp"

namespace mellotop {
namespace {

constexpr Millis bakingTime = 5000ms;
constexpr Millis admiringTime = 3200ms;
constexpr auto bakingWallColor = Color::bytes(121, 184, 255);

}  // namespace

Step8::Step8(Ref<Mold> mold, Ingredient doughFlavour, Completion onCompleteStep)
    : GameStep("Step8", std::move(onCompleteStep)), mold_(std::move(mold)), doughFlavour_(doughFlavour) {
    // The order of these calls is the order of drawing, so the hands lie over the iron and the
    // backdrop behind it.
    addBackdrop();
    createOvenGroup();
    addHints();
    // The backdrop also hears the end of a touch that has slid off the plug.
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        if (event.isOver()) resumePlugHint();
    });
}

void Step8::addBackdrop() {
    add(QBStyle::newBackground({.style = "gameFloorTiles"}))->setPosition(screen().center());
    // The plain wall fills the upper half of the screen and goes over the floor tiles; the wall
    // tiles follow on top of it.
    const Bounds wall{screen().screenLeft, screen().screenTop, screen().screenRight, screen().centerY};
    emplace<Rect>(wall.center(), wall.size())->setFillColor(bakingWallColor);
    add(QBStyle::newBackground({.style = "gameWallTiles"}))->setPosition(screen().center() - Point{0, 18});
}

void Step8::createOvenGroup() {
    ovenGroup_ = emplace<Group>();
    ovenGroup_->setPosition(screen().center());
    plug_ = ovenGroup_->emplace<Plug>(Plug::Handlers{.onTouched = [this] { pausePlugHint(); },
                                                     .onPluggedIn = [this] { heatOven(); },
                                                     .onPulledOut = [this] { startGlove(); }});
    // Added after the plug, so that the raised lid covers it. The iron brings the position it had
    // before, which is reset to the group's centre.
    ovenGroup_->add(mold_)->setPosition({});
}

void Step8::addHints() {
    const auto addHint = [this](Point from, Point to, Millis pause) {
        return emplace<HandTutorial>(HandTutorialParams{.from = from, .to = to, .time = pause});
    };
    const Point center = screen().center();
    const Point plugOut = center + Point{-10, -135};
    const Point plugIn = center + Point{-10, -150};
    // The fingertip lies 26 points above the hand's centre: 50 points higher, it would point above the lid's handle.
    lidHint_ = addHint(center + Point{0, -160}, center + Point{0, 30}, 3000ms);
    gloveHint_ = addHint(OvenGlove::restPoint() + Point{0, 25}, center + Point{0, 150}, 500ms);
    plugInHint_ = addHint(plugOut, plugIn, 500ms);
    plugOutHint_ = addHint(plugIn, plugOut, 500ms);
}

void Step8::onStart() {
    lidHint_->startTutorial();
    mold_->removeOil();
}

void Step8::onStop() {
    GameStep::onStop();
    // There is no emitter if the step ends before the iron was plugged in.
    if (smokeEmitter_) smokeEmitter_->stop();
    for (const auto& hint : {lidHint_, gloveHint_, plugInHint_, plugOutHint_}) hint->stopTutorial();
}

void Step8::enableTouch() {
    lidListener_ = mold_->coverSprite().addEventListener<TouchEvent>(
        *this, [this](const TouchEvent& event) { grillTouch(event); });
}

// Any move closes the lid, except at its very top, where the finger must first come down a little.
void Step8::grillTouch(const TouchEvent& event) {
    // The test takes the distance of (y, yStart) from zero. A touch that starts at y 100 gives 141
    // there and is ignored; at y 112 it gives just over 150 and closes the lid.
    if (event.phase != TouchPhase::moved || std::hypot(event.y, event.yStart) <= 150) return;
    mold_->coverSpritePlay();
    // Also removes the listener, so that the lid is closed only once.
    stopAskingForLid();
    // Until now the lid hid the plug.
    if (!plug_->isInserted()) setPlugHint(plugInHint_);
}

void Step8::stopAskingForLid() {
    lidListener_.remove();
    lidHint_->stopTutorial();
}

void Step8::heatOven() {
    setPlugHint(nullptr);
    mold_->buttonStateOn();
    qbAudio().playSound(sounds::kSFXOvenTurnOn);
    qbAudio().playSound(sounds::kSFXBaking5s);
    // The plug answers no touch during this time, since its push listener is gone and the pull
    // listener comes in heatCompleted.
    startTimer(bakingTime, [this] { heatCompleted(); });
    showSmokeParticle();
}

void Step8::heatCompleted() {
    showOvenStars();
    mold_->buttonStateDone();
    setPlugHint(plugOutHint_);
    plug_->allowPullingOut();
    if (smokeEmitter_) smokeEmitter_->stop();
    qbAudio().playSound(sounds::kSFXOvenReadyTurnOff);
}

void Step8::startGlove() {
    setPlugHint(nullptr);
    mold_->buttonStateDone();
    emplace<OvenGlove>(OvenGlove::Handlers{.onPicked = [this] { gloveHint_->stopTutorial(); },
                                           .onDropped = [this] { gloveHint_->startTutorial(); },
                                           .onHandle = [this] { openLidMoveCake(); }});
    // The glove has just been added on top and would cover the hand.
    gloveHint_->toFront();
}

void Step8::openLidMoveCake() {
    // A lid that was never closed must not come down on the finished waffle.
    stopAskingForLid();
    qbAudio().playSound(sounds::kSFXOvenOpen);
    // The waffle has to be in the pan before the lid opens, because the opening frames are what
    // make it visible.
    mold_->bakeDough(ingredientManager().getIngredientTintBaked(doughFlavour_));
    mold_->spriteOpenGrill();
    // Puts the iron over the smoke of the baking; the new smoke is added after it and rises in
    // front.
    mold_->toFront();
    startTimer(admiringTime, [this] { complete(); });
    showOvenStars();
    showSmokeParticle();
}

void Step8::showSmokeParticle() {
    // Only the newest emitter is kept, so the first has to be stopped, as heatCompleted does,
    // before a second is made.
    smokeEmitter_ =
        ovenGroup_->add(QBParticleLoader::newEmitter({.filePath = resourcesFolder + "Particles/hotsmoke.json"}));
}

void Step8::showOvenStars() { starParticle().burst(*ovenGroup_, mold_->position() - Point{0, 40}); }

void Step8::pausePlugHint() {
    isPlugHintPaused_ = true;
    if (duePlugHint_) duePlugHint_->stopTutorial();
}

void Step8::resumePlugHint() {
    // The flag is cleared even when no hint is due. After plugging in, lifting the finger thus
    // restarts nothing, and the pull hint later starts with a clear flag.
    if (std::exchange(isPlugHintPaused_, false) && duePlugHint_) duePlugHint_->startTutorial();
}

// Stops the old hint before it takes the new one; null leaves none due.
void Step8::setPlugHint(Ref<HandTutorial> hint) {
    if (duePlugHint_) duePlugHint_->stopTutorial();
    duePlugHint_ = std::move(hint);
    if (duePlugHint_) duePlugHint_->startTutorial();
}

}  // namespace mellotop

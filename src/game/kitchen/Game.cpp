#include "game/kitchen/Game.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/kitchen/EndGameButtons.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/hints/BearAnimation.hpp"
#include "game/kitchen/mixing/Recipient.hpp"
#include "game/screens/Screens.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "game/screens/fade/ContentFade.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/images/Backgrounds.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace mellotop {
namespace {

/// The colour of the plain upper part of the wall's picture.
constexpr auto wallPaint = Color::hex(0xdcf6ef);

/// The tiled wall above the floor. Where a tall screen shows more than its picture, the wall's plain paint goes on up
/// to the top, so that no floor shows above it.
Ref<Group> newWall() {
    auto wall = newGroup();
    wall->setPosition(screen().center() - Point{0, 208});
    const auto tiles = wall->add(QBStyle::newBackground({.style = "gameWallTiles"}));
    const double pictureTop = -tiles->height() / 2;
    const double screenTop = screen().screenTop - wall->y;
    if (screenTop < pictureTop) {
        // Reaching a point into the picture leaves no seam.
        const Bounds above{-tiles->width() / 2, screenTop, tiles->width() / 2, pictureTop + 1};
        const auto paint = wall->emplace<Rect>(above);
        paint->setFillColor(wallPaint);
        paint->toBack();
    }
    return wall;
}

}  // namespace

Game::Game() : GameObject(GameConstants::kGameObjectNotifications), machine_(stateTable()) {
    addRoom();
    cupcakeBgLayer_ = emplace<Group>();
    cupcakeBgLayer_->setPosition(screen().center());
    recipient_ = emplace<Recipient>();
    recipient_->setPosition(screen().center() + Point{0, 90});
    mold_ = emplace<Mold>();
    mold_->setPosition({screen().screenWidth * 1.5, screen().centerY});
    mold_->isVisible = false;
    stepLayer_ = emplace<Group>();
    bearLayer_ = emplace<Group>();
    backButton_ = add(newBackButton([this] { backButtonEvent(); }));
}

void Game::onStart() {
    machine_.resetState();
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { backButtonEvent(); });
}

void Game::onStop() {
    stopStep();
    QBBackKeyListeners::removeBackKeyListener(*this);
}

void Game::addRoom() {
    const auto backgroundLayer = emplace<Group>();
    floorBackground_ = backgroundLayer->add(QBStyle::newBackground({.style = "gameFloorTiles"}));
    floorBackground_->setPosition(screen().center());
    wallBackground_ = backgroundLayer->add(newWall());
}

void Game::showRoom(bool isShown) { floorBackground_->isVisible = wallBackground_->isVisible = isShown; }

void Game::removeWall() {
    transitionTo(wallBackground_, {.y = screen().screenTop - wallBackground_->height(),
                                   .time = 800ms,
                                   .easing = Easing::outQuad,
                                   .onComplete = [this] { wallBackground_->removeSelf(); }});
}

void Game::startStep(Ref<GameStep> step) {
    stopStep();
    currentStep_ = stepLayer_->add(std::move(step));
    currentStep_->gameObject_start();
}

void Game::stopStep() {
    if (const Ref<GameStep> step = std::move(currentStep_)) {
        step->gameObject_stop();
        step->removeSelf();
    }
}

void Game::startFade(const Ref<ContentFade>& fade) { add(fade)->gameObject_start(); }

void Game::showBear(int bearImgNum, const std::string& msg) {
    const auto bear =
        startBearIn(*bearLayer_, {.bearImgNum = bearImgNum, .label = msg, .labelSize = 18, .lineSpacing = 23});
    if (!bear) return;
    if (bearAnimation_) bearAnimation_->gameObject_stop();
    bearAnimation_ = bear;
}

void Game::showBackButton(Millis time, Millis delay) {
    isBackButtonWanted_ = backButton_->isVisible = true;
    transitionTo(backButton_, {.alpha = 1, .time = time, .delay = delay}, "backButton");
}

void Game::vanishBackButton(Millis time) {
    isBackButtonWanted_ = false;
    const auto hide = [this] { backButton_->isVisible = false; };
    transitionTo(backButton_, {.alpha = 0, .time = time, .onComplete = hide}, "backButton");
}

void Game::backButtonEvent() {
    const bool isButtonLive = isBackButtonWanted_ && backButton_->alpha >= 1 && !backButtonHit_;
    if (!isButtonLive || !currentStep_ || currentStep_->starParticleShot) return;
    qbAudio().playSound(sounds::kSFXButtonOut);
    backButtonHit_ = true;
    startTimer(500ms, [this] { backButtonHit_ = false; });
    stopStep();
    state() == GameState::kState1 ? goToHomeEvent() : transitionWithInput(GameInput::kPrevious);
}

void Game::goToHomeEvent() {
    if ((currentStep_ && !isStepStarted()) || std::exchange(isGoingHome_, true)) return;
    stopStep();
    startFade(newContentFadeToBlack({.fadeInTime = 500ms, .onFadeIn = [] { scenes().gotoScene(homeScreen()); }}));
}

void Game::addEndGameButtons() {
    if (endGameButtons_) return;
    endGameButtons_ = emplace<EndGameButtons>(EndGameButtons::Actions{.goHome = [this] { goToHomeEvent(); },
                                                                      .reset = [this] { resetButtonEvent(); },
                                                                      .takePhoto = [this] { photoButtonEvent(); }});
}

void Game::animateResetButton() {
    if (endGameButtons_) endGameButtons_->animateResetButton();
}

void Game::removeResetButton() {
    if (endGameButtons_) endGameButtons_->removeResetButton();
}

void Game::resetButtonEvent() {
    qbAudio().playSound(sounds::kSFXButtonGeneric);
    if (isStepStarted()) currentStep_->resetCanvas();
}

void Game::photoButtonEvent() {
    qbAudio().playSound(sounds::kSFXButtonPhoto);
    if (!isStepStarted()) return;
    QBBackKeyListeners::removeBackKeyListener(*this);
    scenes().showOverlay(photoScreen(currentStep_), {.crossFade = 100ms, .isModal = true});
}

}  // namespace mellotop

#include "game/kitchen/GameStep.hpp"

#include "game/kitchen/particles/ParticlePools.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"

namespace mellotop {

GameStep::GameStep(std::string name, Completion onComplete, const GameObjectNotifications& signals)
    : GameObject(signals), name_(std::move(name)), onComplete_(std::move(onComplete)) {}

void GameStep::onStop() { starParticle().deleteEmitters(); }

void GameStep::complete() {
    if (const Completion report = std::exchange(onComplete_, nullptr)) report();
}

Ref<DisplayObject> GameStep::addNextButton(std::function<void()> onRelease, double margin) {
    const auto button = QBStyle::newButton({.id = "btNext", .style = "next", .onRelease = std::move(onRelease)});
    placeOnScreen(*button, ReferencePoint::bottomRight, {margin, margin});
    button->isVisible = false;
    return add(button);
}

void GameStep::fadeIn(DisplayObject& object, Millis time, std::function<void()> onComplete) {
    if (!std::exchange(object.isVisible, true)) object.alpha = 0;
    transitionTo(object, {.alpha = 1, .time = time, .onComplete = std::move(onComplete)});
}

void GameStep::showStarParticle(Point at) { starParticle().burst(*this, at); }

}  // namespace mellotop

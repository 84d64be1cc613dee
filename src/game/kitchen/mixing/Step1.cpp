/*
 * Runs one round for each ingredient in the given order: it slides in from the right, waits above
 * the bowl, follows the finger and is poured if it is dropped on the bowl. A miss sends it back to
 * wait again. The end of each animation triggers the next phase, and the grip is enabled only
 * while the ingredient waits or is dragged. After the last one, stars appear and the step
 * completes.
 */
#include "game/kitchen/mixing/Step1.hpp"

#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {

Step1::Step1(Ref<Recipient> recipient, std::vector<BaseIngredientKey> ingredientOrder, Completion onComplete)
    : GameStep("Step1", std::move(onComplete)),
      recipient_(std::move(recipient)),
      ingredientOrder_(std::move(ingredientOrder)),
      grip_({.onMove = [this](const TouchEvent& event) { moveIngredient(event); },
             .onRelease = [this](const TouchEvent&) { dropIngredient(); },
             .takesSlidingFinger = false}) {
    const double handX = screen().centerX + 20;
    // The hand moves 150 units down towards the bowl, slightly right of the centre.
    handTutorial_ = emplace<HandTutorial>(HandTutorialParams{
        .from = {handX, recipient_->y - 200}, .to = Point{handX, recipient_->y - 50}, .time = 1500ms});
}

void Step1::onStart() {
    recipient_->removeIngredients();
    currentIngredientIndex_ = 0;
    setupCurrentIngredient();
}

void Step1::onStop() {
    GameStep::onStop();
    // Puffs have a lifetime of 3 seconds and may still be in the air when the step stops.
    mixingParticle().deleteEmitters();
    removeAndReset(currentIngredient_);
    handTutorial_->stopTutorial();
}

Point Step1::waitingPlace() const { return {screen().centerX, recipient_->y - 250}; }

void Step1::setupCurrentIngredient() {
    // An empty order throws here, since even the first index is out of range.
    const BaseIngredientKey key = ingredientOrder_.at(currentIngredientIndex_);
    currentIngredient_ = emplace<BaseIngredient>(key, ingredientList().at(key));
    currentIngredient_->setPosition({screen().screenRight + currentIngredient_->width() / 2, waitingPlace().y});
    transitionTo(currentIngredient_,
                 {.x = waitingPlace().x, .time = 400ms, .easing = Easing::outQuart, .onComplete = [this] {
                      // Enabled on arrival, so that a drag does not compete with the slide for the
                      // position.
                      grip_.enable(*currentIngredient_);
                  }});
    // The new ingredient was added on top and would otherwise cover the hand.
    handTutorial_->toFront();
    handTutorial_->startTutorial();
}

void Step1::moveIngredient(const TouchEvent& event) {
    handTutorial_->stopTutorial();
    currentIngredient_->setPosition(event.position());
}

void Step1::dropIngredient() {
    // Keeps the player from catching the ingredient in flight. It is enabled again after a return,
    // or for the next ingredient.
    grip_.disable();
    // Overlapping bounds are enough; the ingredient need not be centred on the bowl.
    if (currentIngredient_->contentBounds().intersects(recipient_->contentBounds())) {
        addIngredient();
    } else {
        returnIngredient();
    }
}

void Step1::returnIngredient() {
    const auto [toX, toY] = waitingPlace();
    const auto offerAgain = [this] { grip_.enable(*currentIngredient_); };
    transitionTo(currentIngredient_, {.x = toX, .y = toY, .time = 300ms, .onComplete = offerAgain});
    if (!handTutorial_->isTutorialActive()) handTutorial_->startTutorial();
}

void Step1::addIngredient() {
    transitionTo(
        currentIngredient_,
        {.x = recipient_->x, .y = recipient_->y - 80, .time = 300ms, .easing = Easing::outQuad, .onComplete = [this] {
             pourIngredient();
         }});
}

void Step1::pourIngredient() {
    // The ingredient must exist until this callback, which removes it and moves on.
    currentIngredient_->animateIn([this] { onCompleteAddIngredient(); });
    recipient_->addIngredient(*currentIngredient_);
    if (const auto particleId = currentIngredient_->configuration().particleId) {
        mixingParticle().burst(*particleId, *this, recipient_->position());
    }
}

void Step1::onCompleteAddIngredient() {
    removeAndReset(currentIngredient_);
    // With three ingredients, the indices 1 and 2 set up another round, and 3 ends the step.
    if (++currentIngredientIndex_ < ingredientOrder_.size()) return setupCurrentIngredient();
    showStarParticle(recipient_->position());
    startTimer(1000ms, [this] { complete(); });
}

}  // namespace mellotop

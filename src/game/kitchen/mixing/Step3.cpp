/*
 * Lets the player pick a dough flavour and shows it on the batter at once. Each pick also prepares
 * the mixed layer that the next whisking brings out. The player may change the choice until the
 * next button closes the picker, and the step completes when the closing animation ends.
 */
#include "game/kitchen/mixing/Step3.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"

namespace mellotop {

Step3::Step3(Ref<Recipient> recipient, Completion onComplete)
    : GameStep("Step3", std::move(onComplete)), recipient_(std::move(recipient)) {
    picker_ = emplace<IngredientPicker>(
        PickerLayout{.title = "Choose an ingredient",
                     .hasCookBookButton = true,
                     .maskScaleX = 0.9,
                     .maskWidensWithScreen = true},
        IngredientChoices{.order = ingredientManager().getDoughIngredientsOrder(),
                          .lockedAction = "ChooseDoughFlavour",
                          .onPick = [this](Ingredient ingredient) { itemButtonEvent(ingredient); }});
    gameObject_insert(*picker_);
    nextButton_ = addNextButton([this] { nextButtonEvent(); });
}

void Step3::onStart() {
    recipient_->resetMixture(3);
    picker_->startAnimation();
}

void Step3::itemButtonEvent(Ingredient ingredient) {
    recipient_->addFlavour(ingredient);
    // This layer starts at alpha 0, so the player sees just the raw flavour for now.
    recipient_->addFirstMixedFlavour(ingredient);
    // The button stays hidden until the first pick, so the step cannot be left without a flavour.
    if (!nextButton_->isVisible) fadeIn(*nextButton_, 700ms);
}

void Step3::nextButtonEvent() {
    qbAudio().playSound(sounds::kSFXButtonIn);
    picker_->endAnimation([this] { complete(); });
}

}  // namespace mellotop

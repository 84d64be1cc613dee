/*
 * Lets the player try toppings on the waffle while it readies the waffle's icing canvases. The
 * constructor builds the picker, the next button and the canvases; starting the step clears old
 * canvas files and then saves the new canvases. From start to stop, the canvases are restored when
 * the game resumes.
 */
#include "game/kitchen/topping/Step11.hpp"

#include "game/catalogues/IngredientManager.hpp"

namespace mellotop {

Step11::Step11(Ref<Waffle> waffle, Completion onComplete)
    : GameStep("Step11", std::move(onComplete)), waffle_(std::move(waffle)) {
    const PickerLayout oneToAPage{.title = "Choose an Topping",
                                  .headerStyle = "chooseMoldHeader",
                                  .hasCookBookButton = true,
                                  .columnsPerPage = 1,
                                  .rowsPerPage = 1,
                                  .height = 80,
                                  .listX = -116};
    picker_ = emplace<IngredientPicker>(oneToAPage,
                                        IngredientChoices{.order = ingredientManager().getIcingIngredientsOrder(),
                                                          .lockedAction = "ChooseIcing",
                                                          .onPick = [this](Ingredient id) { itemButtonEvent(id); }});
    gameObject_insert(*picker_);
    nextButton_ = addNextButton([this] { complete(); });
    waffle_->createSnapshots();
}

void Step11::onStart() {
    picker_->startAnimation();
    started = true;
    // The old files go before the listener is set, so a resume within the first 800 ms finds none
    // and leaves the canvases clear instead of painting an earlier waffle's icing.
    waffle_->deleteSavedSnapshots();
    waffle_->activateSnapshotRestore();
    startTimer(800ms, [this] {
        for (std::size_t i = 0; i < waffle_->snapshots().size(); ++i) waffle_->saveSnapshot(i);
    });
}

void Step11::onStop() {
    waffle_->deactivateSnapshotRestore();
    GameStep::onStop();
    removeSelf();
}

void Step11::itemButtonEvent(Ingredient topping) {
    // Further picks are allowed: each one replaces the cover laid by the last.
    nextButton_->isVisible = true;
    waffle_->changeCover(topping);
}

}  // namespace mellotop

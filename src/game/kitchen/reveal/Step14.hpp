#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/waffle/Waffle.hpp"

namespace mellotop {

class BearAnimation;
class RecipeBadge;
class UnlockedIngredients;

/// Records and reveals the waffle's recipe, if it is a new one, with the ingredients that it unlocks.
class Step14 : public GameStep {
public:
    /// `buttonsCallback` shows the end-of-game buttons. The pop-up of the ingredients unlocked lies on top of the step,
    /// over the next button, and beneath those buttons, which stay live.
    Step14(Ref<Waffle> waffle, std::function<void()> buttonsCallback, Completion onComplete);

    /// Leaves the next button and the pop-up out of the photo, and the bear out of it and of the rest of the step.
    void onEntryPhotoScreen(Group& background) override;
    /// Shows the next button and the pop-up again.
    void onExitPhotoScreen() override;

private:
    void onStart() override;
    void onStop() override;

    void recordRecipe(const std::string& recipe);
    void revealRecipe(const std::string& recipe);
    void checkForUnlockedIngredients();
    void showButtonsSoon();
    void nextButtonEvent();

    Ref<Waffle> waffle_;
    std::function<void()> buttonsCallback_;
    std::vector<Ingredient> newlyUnlockedIngredients_;
    Ref<DisplayObject> nextButton_;
    Ref<RecipeBadge> badge_;
    Ref<UnlockedIngredients> popUp_;
    Ref<BearAnimation> bearAnimation_;
};

}  // namespace mellotop

/*
 * Checks whether the finished waffle makes a recipe not yet unlocked, and either celebrates it or
 * goes straight to the buttons. A new recipe is recorded first and then shown by a badge; tapping
 * the badge schedules the buttons, and its count leads to a pop-up if ingredients were unlocked
 * too. The next button stops the step and then completes it. While the photo screen is open, the
 * button and the pop-up are hidden.
 */
#include "game/kitchen/reveal/Step14.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/QBInteractionConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/kitchen/hints/BearAnimation.hpp"
#include "game/kitchen/reveal/RecipeBadge.hpp"
#include "game/kitchen/reveal/UnlockedIngredients.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace mellotop {

Step14::Step14(Ref<Waffle> waffle, std::function<void()> buttonsCallback, Completion onComplete)
    : GameStep("Step14", std::move(onComplete)),
      waffle_(std::move(waffle)),
      buttonsCallback_(std::move(buttonsCallback)) {
    insert(waffle_);
    nextButton_ = addNextButton([this] { nextButtonEvent(); });
}

void Step14::onStart() {
    const auto topping = waffle_->fillingFlavour();
    // A waffle without a filling flavour has no recipe and takes the branch that only shows the
    // buttons.
    const auto recipe =
        topping ? recipeManager().getRecipeOfIngredients(waffle_->doughFlavour, *topping) : std::nullopt;
    started = true;
    if (recipe && !recipeManager().isRecipeUnlocked(*recipe)) {
        // Recording has to come first: the badge takes one off the unlocked count, and its
        // callback reads the ingredients stored here.
        recordRecipe(*recipe);
        revealRecipe(*recipe);
    } else {
        showButtonsSoon();
    }
    waffle_->activateSnapshotRestore();
}

void Step14::onStop() {
    removeAndReset(popUp_);
    waffle_->deactivateSnapshotRestore();
    waffle_->leave(*this);
    GameStep::onStop();
    removeSelf();
}

void Step14::recordRecipe(const std::string& recipe) {
    recipeManager().unlockRecipe(recipe);
    // The result is kept in a member because it is needed only later, when the badge has counted.
    newlyUnlockedIngredients_ = ingredientManager().updateUnlockedIngredients();
    analytics().sendEventHit("UnlockedRecipe", recipe, "recipes unlocked till now",
                             settings().read(settingsKeys::kRecipesUnlockedCount, 0));
}

void Step14::revealRecipe(const std::string& recipe) {
    bearAnimation_ = startBearIn(*this, {.label = "Such an amazing\n waffle flavor!\nLet's add it to\nyour cookbook!",
                                         .labelSize = 14,
                                         .lineSpacing = 19,
                                         .duration = 7000ms});
    // The buttons' 2000 ms wait starts at the tap and the name lands after 1500 ms, so they come
    // about half a second after the count.
    badge_ = emplace<RecipeBadge>(RecipeBadge::Params{
        .recipe = recipe,
        .onTapped = [this] { showButtonsSoon(); },
        .onCounted = [this] { checkForUnlockedIngredients(); },
    });
    gameObject_insert(*badge_);
}

void Step14::checkForUnlockedIngredients() {
    // With nothing unlocked the badge fades out by itself. Otherwise it is stopped without a fade,
    // one second after the pop-up is added.
    if (newlyUnlockedIngredients_.empty()) return badge_->fadeAway();

    popUp_ = emplace<UnlockedIngredients>(newlyUnlockedIngredients_);
    popUp_->setPosition(screen().center());
    gameObject_insert(*popUp_);
    startTimer(1000ms, [this] { badge_->gameObject_stop(); });
    // Only the first new ingredient is named in the hit, without the first character of its id,
    // however many were unlocked.
    analytics().sendEventHit("UnlockedIngredient", ingredientId(newlyUnlockedIngredients_.front()).substr(1),
                             "ingredients unlocked till now", ingredientManager().getUnlockedIngredientsCount());
    reportFact(interactions::unlockedFirstIngredient, true);
}

void Step14::showButtonsSoon() {
    startTimer(2000ms, [this] {
        buttonsCallback_();
        fadeIn(*nextButton_, 700ms);
    });
}

void Step14::nextButtonEvent() {
    // Clearing `started` makes further taps during the 500 ms fade do nothing.
    if (!std::exchange(started, false)) return;
    qbAudio().playSound(sounds::kSFXButtonIn);
    transitionTo(nextButton_, {.alpha = 0, .time = 500ms});
    // The timer matches the button's fade. Stopping comes before `complete()`, so this step is
    // wound up before its completion is reported.
    startTimer(500ms, [this] {
        gameObject_stop();
        complete();
    });
}

void Step14::onEntryPhotoScreen(Group&) {
    nextButton_->isVisible = false;
    // The pop-up would veil the waffle in the player's photo; the badge stays, as the keepsake of the new recipe.
    if (popUp_) popUp_->isVisible = false;
    // The bear is stopped for good, as `onExitPhotoScreen` brings back only the button and the
    // pop-up. Moving it out of the member keeps a later visit from stopping it again.
    if (const auto bear = std::move(bearAnimation_)) bear->gameObject_stop();
}

void Step14::onExitPhotoScreen() {
    nextButton_->isVisible = true;
    if (popUp_) popUp_->isVisible = true;
}

}  // namespace mellotop

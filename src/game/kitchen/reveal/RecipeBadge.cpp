/*
 * Runs the reveal of a new recipe as a chain of timed steps. The name fades in, the book pops up
 * and rocks, and a tap sends the name into the book, after which `count` shows the new total.
 * `onTapped` fires at the tap and `onCounted` once the name has landed. The owner then ends the
 * badge, either through `fadeAway` or by stopping it.
 */
#include "game/kitchen/reveal/RecipeBadge.hpp"

#include "game/catalogues/RecipeManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

RecipeBadge::RecipeBadge(Params params) : params_(std::move(params)) {
    addImprovedTransitionControls();
    setPosition(screen().center());
    recipeNameHolder_ = add(QBStyle::newHolder({.style = "recipeName", .label = params_.recipe, .x = 0, .y = -100}));
    recipeNameHolder_->alpha = 0;
    spinLight_ = add(QBStyle::newImage({.sheet = sheets::newRecipe, .name = "cookbook_spinlight"}));
    spinLight_->alpha = 0;

    // The recipe is already recorded, so one is taken off to show the earlier total: with 12
    // unlocked, the book reads as for 11 until `count` runs.
    const std::string before = recipeManager().counterText(recipeManager().getUnlockedRecipeCount() - 1);
    // The group rocks while the button inside it grows, so the two movements act on different
    // objects.
    cookBookButtonGroup_ = emplace<Group>();
    cookBookButton_ = cookBookButtonGroup_->add(QBStyle::newStateButton({
        .states = {{.state = "unlocked",
                    .style = "homeScreenCookBook",
                    .label = before,
                    .onRelease = [this] { cookBookButtonEvent(); }},
                   {.state = "locked", .style = "homeScreenCookBookLocked", .label = before}},
        .initialState = "unlocked",
    }));
    cookBookButton_->setScale(0.01);
    cookBookButton_->isVisible = false;
}

void RecipeBadge::onStart() {
    startTransition(recipeNameHolder_, {.alpha = 1, .time = 800ms, .delay = 1300ms});
    // The book appears 300 ms before the name's fade ends at 2100 ms.
    startTimer(1800ms, [this] { showCookBook(); });
}

void RecipeBadge::showCookBook() {
    qbAudio().playSound(sounds::kSFXCookBookAppears);
    cookBookButton_->isVisible = true;
    startTransition(cookBookButton_, {.xScale = 1, .yScale = 1, .time = 900ms, .easing = Easing::outBack});
    // The loop has no end, so it is given a name by which `cookBookButtonEvent` can cancel it.
    startTransition("cookBookRotation", cookBookButtonGroup_,
                    {.rotation = 10, .time = 400ms, .loopCount = -1, .loopDirection = LoopDirection::bounce});
    startTransition(spinLight_, {.rotation = 360, .time = 3300ms, .loopCount = -1});
    startTransition(spinLight_, {.alpha = 1, .time = 450ms, .delay = 600ms});
}

void RecipeBadge::cookBookButtonEvent() {
    // Two fingers may have come down on the book together.
    if (cookBookButton_->currentState() == StateId("locked")) return;
    qbAudio().playSound(sounds::kSFXButtonPlay);
    cookBookButton_->setState("locked");
    cancelTransition("cookBookRotation");
    // The cancelled rocking can leave the book tilted, so it is set upright here.
    cookBookButtonGroup_->rotation = 0;

    recipeNameHolder_->toFront();
    startTransition(recipeNameHolder_, {.xScale = 0.01, .yScale = 0.01, .time = 1500ms, .easing = Easing::inBack});
    // The 800 ms delay and 700 ms move end together with the 1500 ms shrinking, so the name is
    // tiny when `count` hides it.
    startTransition(
        recipeNameHolder_,
        {.y = 10, .time = 700ms, .delay = 800ms, .easing = Easing::outQuad, .onComplete = [this] { count(); }});
    params_.onTapped();
}

void RecipeBadge::count() {
    recipeNameHolder_->isVisible = false;
    qbAudio().playSound(sounds::kSFXBalloonPop);
    // The book is in its locked state by now, so the label changed is that of the button on show.
    cookBookButton_->currentStateButton()->setLabel(recipeManager().counterText());
    params_.onCounted();
}

void RecipeBadge::fadeAway() {
    startTransition(spinLight_, {.alpha = 0, .time = 300ms, .delay = 800ms});
    // The book's fade ends at 1500 ms, after the light's at 1100 ms, so it is the one that stops
    // the badge.
    startTransition(cookBookButtonGroup_,
                    {.alpha = 0, .time = 500ms, .delay = 1000ms, .onComplete = [this] { gameObject_stop(); }});
}

}  // namespace mellotop

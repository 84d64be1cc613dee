/*
 * Serves a covered waffle to the step that reveals new recipes and ingredients, and follows the
 * badge, the pop-up and the next button through taps and waits. The cover decides the outcome:
 * chocolate syrup on the fixture's vanilla waffle makes the recipe "Dual", which brings the
 * ingredient Banana. Tests that need one of them known beforehand unlock it through its manager
 * before serving. The last test plays the pop-up alone.
 */
#include "TableTest.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/kitchen/reveal/Step14.hpp"
#include "game/kitchen/reveal/UnlockedIngredients.hpp"

namespace mellotop {
namespace {

using enum Ingredient;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

class RevealTest : public TableTest {
protected:
    Step14& serve(Ingredient topping) {
        waffle->changeCover(topping);
        return play<Step14>(
            waffle, [this] { ++buttonCalls; }, complete);
    }

    // Counts calls of the step's first callback, which comes once for a serving in these tests.
    int buttonCalls = 0;
};

TEST_F(RevealTest, ANewRecipeIsRecordedAtOnceAndWaitsForItsTap) {
    Step14& step = serve(kChocSyrup);
    // No time has passed since the step started, so recipe and ingredient are already stored
    // before the player sees or taps anything.
    EXPECT_TRUE(recipeManager().isRecipeUnlocked("Dual"));
    EXPECT_TRUE(ingredientManager().isIngredientUnlocked(kBanana));
    EXPECT_THAT(takeEvents(), Contains("UnlockedRecipe|Dual|recipes unlocked till now|1"));

    advance(20s);
    EXPECT_TRUE(findText("Dual"));
    EXPECT_EQ(buttonCalls, 0);
    tapText("0/54");
    // The second tap must not count again, which the single UnlockedIngredient event below
    // confirms.
    tapText("0/54");
    advance(1600ms);
    EXPECT_TRUE(findText("1/54"));
    EXPECT_THAT(takeEvents(), Contains("UnlockedIngredient|Banana|ingredients unlocked till now|5").Times(1));

    advance(600ms);
    EXPECT_EQ(buttonCalls, 1);
    tapNext();
    EXPECT_TRUE(step.started) << "the pop-up is in the way even before it shows";

    advance(3s);
    ASSERT_TRUE(findText("Banana"));
    step.onEntryPhotoScreen(*newGroup());
    EXPECT_FALSE(findFrame("bt_forward_notpressed"));
    EXPECT_FALSE(findText("Banana")) << "the pop-up is left out of the picture";
    step.onExitPhotoScreen();
    EXPECT_TRUE(findFrame("bt_forward_notpressed"));
    EXPECT_TRUE(findText("Banana")) << "the pop-up is back";
    EXPECT_TRUE(dynamic_cast<UnlockedIngredients*>(step.children().back().get())) << "on top of the step";
    tapText("OK!");

    tapNext();
    tapNext();
    advance(1s);
    EXPECT_EQ(completions, 1);
    // The fixture still holds the step after its removal, so the reference can be asked.
    EXPECT_TRUE(step.isRemoved());
    EXPECT_TRUE(findFrame("waffle_round")) << "the waffle outlives the step";
}

TEST_F(RevealTest, APhotoTakesTheBadgeInAndLeavesOutTheNextButtonThePopUpAndTheBear) {
    Step14& step = serve(kChocSyrup);
    advance(2800ms);
    tapText("0/54");
    advance(2100ms);
    ASSERT_TRUE(findFrame("bear1") && findFrame("bt_forward_notpressed") && findText("1/54"));
    step.onEntryPhotoScreen(*newGroup());
    EXPECT_FALSE(findFrame("bt_forward_notpressed") || findFrame("bear1"));
    EXPECT_TRUE(findText("1/54") && findFrame("cookbook_spinlight")) << "the badge is in the picture";
    // Long enough for the pop-up to open by itself: it is there at once after the exit below, so
    // during the photo it was hidden and not merely late.
    advance(2s);
    EXPECT_FALSE(findText("Banana")) << "the pop-up, opened just before, stays out of the picture";
    step.onExitPhotoScreen();
    EXPECT_TRUE(findFrame("bt_forward_notpressed") && findText("Banana"));
    EXPECT_FALSE(findFrame("bear1")) << "the bear is gone for good";

    // This time the pop-up is already open when the photo starts, and it has to go and come back
    // all the same.
    step.onEntryPhotoScreen(*newGroup());
    EXPECT_FALSE(findFrame("bt_forward_notpressed") || findText("Banana"));
    step.onExitPhotoScreen();
    EXPECT_TRUE(findFrame("bt_forward_notpressed") && findText("Banana"));
}

TEST_F(RevealTest, AKnownRecipeOrNoneRevealsNothing) {
    // Unlocking through the manager must not send an event either, as the last check covers the
    // whole test.
    recipeManager().unlockRecipe("Dual");
    // Chocolate syrup gives the known recipe, banana icing none at all.
    for (const Ingredient topping : {kChocSyrup, kBananaIcing}) {
        bake();
        buttonCalls = 0;
        serve(topping);
        // With nothing to reveal, the callback comes by itself between 1.9 and 2.1 seconds after
        // the start.
        advance(1900ms);
        EXPECT_EQ(buttonCalls, 0);
        advance(200ms);
        EXPECT_EQ(buttonCalls, 1);
        EXPECT_THAT(visibleTexts(), testing::IsEmpty());
    }
    EXPECT_EQ(recipeManager().getUnlockedRecipeCount(), 1);
    EXPECT_THAT(takeEvents(), Not(Contains(StartsWith("Unlocked"))));
}

TEST_F(RevealTest, WithoutANewIngredientTheBookFadesAway) {
    // The recipe is still new, so the badge appears and takes its tap, but no ingredient is left
    // to announce.
    ingredientManager().unlockIngredient(kBanana);
    serve(kChocSyrup);
    advance(3s);
    tapText("0/54");
    advance(3200ms);
    EXPECT_FALSE(findText("1/54") || findText("Congratulations!") || findFrame("cookbook_spinlight"));
    EXPECT_THAT(takeEvents(), Not(Contains(StartsWith("UnlockedIngredient"))));
}

TEST_F(RevealTest, ThePopUpShowsEachIngredientInTurn) {
    const auto popUp = make<UnlockedIngredients>(std::vector{kKiwi, kCream});
    popUp->setPosition({160, 240});
    popUp->gameObject_start();
    // Extra time for the opening, which only the first ingredient needs.
    advance(1250ms);
    for (const char* name : {"Kiwi", "Whipped Cream"}) {
        advance(1400ms);
        // Tapped 1.4 seconds into the round, where the button will be: the name must still be
        // there 600 ms later, when "OK!" can be tapped.
        tap({160, 320});
        advance(600ms);
        EXPECT_TRUE(findText(name)) << "a tap before the button shows does nothing";
        tapText("OK!");
    }
    EXPECT_TRUE(popUp->isRemoved());
}

}  // namespace
}  // namespace mellotop

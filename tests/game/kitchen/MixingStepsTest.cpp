/*
 * Plays the two kinds of mixing step: dragging ingredients into the bowl and whisking them. The
 * tests put fingers down at the resting places below and move them in and out of the bowl, then
 * check where things end up, when the hints come and when the step ends. Several use a second
 * finger or a cancelled touch, because an object must follow one finger and still be free for the
 * next.
 */
#include "KitchenTest.hpp"
#include "game/kitchen/mixing/Recipient.hpp"

namespace mellotop {
namespace {

using MixingStepsTest = KitchenTest;

constexpr Point waitingIngredient{160, 80};
constexpr Point restingWhisk{160, 120};
constexpr Point whiskInBowl{160, 240};

TEST_F(MixingStepsTest, TheIngredientsComeInOrderAndTheLastCompletesTheStep) {
    enterStep(1);
    for (const std::string name : {"eggnormal", "milk", "butter", "flour", "sugar", "salt", "bakingpowder"}) {
        waitFor([&] { return findFrame("ingredient_" + name) != nullptr; });
        // The ingredient is found as soon as it appears, but needs this time to reach its waiting
        // place.
        advance(400ms);
        ASSERT_EQ(placeOf("ingredient_" + name), waitingIngredient);
        drag(waitingIngredient, {160, 300});
    }
    waitFor([] { return hears(sounds::kSFXStars); });
    EXPECT_NEAR(waitForStepToEnd(), 1000, fewTicks);
    EXPECT_TRUE(findFrame("mix0_egg") && findFrame("mix0_butter"));
}

TEST_F(MixingStepsTest, AnIngredientCountsOnceItTouchesTheBowlAndOtherwiseReturns) {
    enterStep(1);
    // The centre's height at which the ingredient's lower edge meets the top of the bowl. One
    // point higher it must return; exactly there it counts.
    const double touching = game().recipient().contentBounds().yMin - findFrame("ingredient_eggnormal")->height() / 2;
    drag(waitingIngredient, {250, touching - 1});
    advance(350ms);
    EXPECT_EQ(placeOf("ingredient_eggnormal"), waitingIngredient);
    EXPECT_TRUE(isHintComing());

    drag(waitingIngredient, {250, touching});
    advance(400ms);
    EXPECT_TRUE(findFrame("mix0_egg"));
}

TEST_F(MixingStepsTest, AnIngredientObeysOnlyTheFingerThatTookIt) {
    enterStep(1);
    drag({40, 80}, {165, 85});
    EXPECT_EQ(placeOf("ingredient_eggnormal"), waitingIngredient) << "a finger that slides onto it does not take it";

    touchDown(waitingIngredient);
    touchMove({160, 300});
    // The second finger lands on an ingredient already held, so neither its moves nor its release
    // may affect it.
    touchDown({160, 300}, 1);
    touchMove({170, 310}, 1);
    touchUp({170, 310}, 1);
    EXPECT_FALSE(isHintComing());
    EXPECT_EQ(placeOf("ingredient_eggnormal"), (Point{160, 300}));

    touch(TouchPhase::cancelled, {160, 300});
    advance(1s);
    touchDown({160, 300}, 1);
    // The centre ends up 90 above the screen's top, where no finger could reach it again; on
    // cancelling it must therefore return.
    touchMove({160, -90}, 1);
    touch(TouchPhase::cancelled, {160, -90}, 1);
    advance(350ms);
    EXPECT_EQ(placeOf("ingredient_eggnormal"), waitingIngredient) << "it must not be left beyond the screen";
}

TEST_F(MixingStepsTest, WhiskingTakes360MovesInsideTheBowl) {
    for (const auto& [step, timeToEnd] : {std::pair{2, 2400}, {4, 1900}}) {
        SCOPED_TRACE(step);
        enterStep(step);
        touchDown(restingWhisk);
        // Moves above the bowl count for nothing. The 200 and 159 inside make 359, so even after
        // three seconds the step stands, and the single move that follows is the 360th.
        wiggle({160, 60}, 400);
        wiggle(whiskInBowl, 200);
        touchUp(whiskInBowl);
        advance(1s);

        touchDown(whiskInBowl);
        wiggle(whiskInBowl, 159);
        advance(3s);
        ASSERT_EQ(currentStepName(), fmt::format("Step{}", step));
        wiggle(whiskInBowl, 1);
        EXPECT_FALSE(hears(sounds::kSFXMixingLoop));
        // Whisking on after the goal must not delay the end; the 100 ms added below are the time
        // these moves take.
        wiggle(whiskInBowl, 6);
        EXPECT_NEAR(100 + waitForStepToEnd(), timeToEnd, fewTicks);
        touchUp(whiskInBowl);
    }
}

TEST_F(MixingStepsTest, TheWhiskSoundsOnlyWhileItMoves) {
    enterStep(4);
    // Three ways to end the whisking: holding still, letting go and leaving the step. Leaving
    // comes last, since the other two need step 4.
    const std::function<void()> endings[] = {[this] { advance(520ms); }, [this] { touchUp(whiskInBowl); },
                                             [this] { pressKey("back"); }};
    for (const auto& end : endings) {
        touchDown(placeOf("utensil_whisker"));
        wiggle(whiskInBowl, 60);
        EXPECT_TRUE(hears(sounds::kSFXMixingLoop));
        end();
        EXPECT_FALSE(hears(sounds::kSFXMixingLoop));
    }
}

TEST_F(MixingStepsTest, TheWhiskHintWaitsForIdleHandsAndAReturningWhiskCanBeCaught) {
    enterStep(2);
    const auto isHintShown = [] { return findFrame("utensil_whiskertutorial") != nullptr; };
    advance(1500ms);
    EXPECT_TRUE(isHintShown());
    drag(restingWhisk, {60, 60}, 2);
    // After a few ticks the whisk is still on its way back, so it is taken wherever it is now. It
    // must then stay with the finger and not go on returning.
    tick(5);

    touchDown(placeOf("utensil_whisker"));
    touchMove({200, 70});
    advance(3s);
    EXPECT_FALSE(isHintShown());
    EXPECT_NEAR(placeOf("utensil_whisker").x, 200, 0.01);
    touchUp({200, 70});
    // The 1500 ms count from the release, not from the last move.
    EXPECT_NEAR(waitFor(isHintShown), 1500, fewTicks);
    EXPECT_NEAR(placeOf("utensil_whisker").x, restingWhisk.x, 0.01);
}

}  // namespace
}  // namespace mellotop

/*
 * Drives the real game from the home screen to the end of a serving, with its own scenes and step
 * changes instead of a single step on a bare stage. Cooking is skipped by feeding the game its
 * next input until the plate is reached, and from there the helpers tap and drag as a player
 * would. The tests compare what remains alive after whole rounds, and check which buttons work
 * under the pop-up and the prompt.
 */
#include "TableTest.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/kitchen/Game.hpp"
#include "game/kitchen/ScreenGame.hpp"
#include "game/kitchen/mixing/Recipient.hpp"

namespace mellotop {
namespace {

using testing::IsSupersetOf;

class ServingRoadTest : public TableTest {
protected:
    void SetUp() override {
        // The road starts the real game, where the table would put a waffle on a bare stage.
        GameTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
        startGame();
    }

    /// Goes from the home screen straight to the plate, with a waffle of that dough, or of the one the kitchen picks.
    void skipCooking(std::optional<Ingredient> dough = {}) {
        scenes().gotoScene(gameScreen());
        settle();
        // Set before the first transition, so that the steps skipped on the way find the dough
        // already chosen.
        if (dough) currentGame()->recipient().firstFlavour = dough;
        // The state is read again only after the transition has settled. The loop has no other end
        // than kState9, so a state that ignores kNext would hang the test.
        while (currentGame()->state() != GameState::kState9) {
            currentGame()->transitionWithInput(GameInput::kNext);
            settle();
        }
    }

    /// Plates, covers with chocolate syrup and decorates a waffle.
    void serve(std::optional<Ingredient> dough = {}) {
        skipCooking(dough);
        tapNext();
        settle();
        tapFrame("bt_ingredientchocsyrup_notpressed");
        tapNext();
        settle();
        tapFrame("tab_toppers_notpressed");
        drag({56, 88}, {160, 340});
        tapNext();
        advance(8s);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(currentStepName(), "Step14");
    }

    void serveAndGoHome(bool eats) {
        serve();
        tapFrame("bt_photo_notpressed");
        settle();
        pressKey("back");
        settle();
        if (eats) {
            tapNext();
            settle();
            for (int i = 0; i < 3; ++i) tap({160, 320});
        }
        tapFrame("bt_home_notpressed");
        // Gives timers and tweens time to run out, so that the census counts only what really
        // stays.
        advance(10s);
        ASSERT_FALSE(currentGame());
    }
};

TEST_F(ServingRoadTest, EveryWaffleLeavesTheSameBehind) {
    serveAndGoHome(true);
    EXPECT_THAT(tracker->calls,
                IsSupersetOf({"screen ChooseFillingStep", "screen FrostingStep", "screen DecorateStep"}));
    // As one vector the five counts are compared, and printed on failure, together.
    const auto census = [] {
        const auto [objects, textures, timers, tweens, listeners] = runtime().liveCounts();
        return std::vector{objects, textures, timers, tweens, listeners};
    };
    // Measured after a full round and not at launch, so that things set up once and kept do not
    // count as left behind. Growth in the later rounds does, whether the waffle is eaten or not.
    const auto afterFirst = census();
    for (const bool eats : {false, true}) {
        serveAndGoHome(eats);
        EXPECT_EQ(census(), afterFirst) << eats;
    }
}

TEST_F(ServingRoadTest, TheEndButtonsStayLiveOverThePopUpAndTheFeedbackPrompt) {
    // The dough is fixed because the recipe depends on it: vanilla with chocolate syrup is what
    // brings the Banana pop-up.
    serve(Ingredient::kVanilla);
    tapText("0/54");
    advance(5s);
    ASSERT_TRUE(findText("Banana"));
    tapNext();
    EXPECT_EQ(currentStepName(), "Step14") << "the pop-up covers the next button";
    tapFrame("bt_photo_notpressed");
    settle();
    EXPECT_FALSE(scenes().overlayName().empty()) << "but not the photo button";
    pressKey("back");
    settle();
    tapText("OK!");
    tapNext();
    settle();

    ASSERT_EQ(currentStepName(), "Step15");
    // Bites at x = 160, 170, 180, 190 and 200; the fifth brings the prompt.
    for (int i = 0; i < 5; ++i) tap({160.0 + 10 * i, 320});
    advance(600ms);
    ASSERT_TRUE(findText("Vote"));
    tapFrame("bt_home_notpressed");
    advance(3s);
    EXPECT_FALSE(currentGame()) << "the prompt leaves the home button live";
}

}  // namespace
}  // namespace mellotop

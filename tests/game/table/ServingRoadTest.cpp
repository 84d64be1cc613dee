#include "TableTest.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/kitchen/Game.hpp"
#include "game/kitchen/ScreenGame.hpp"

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

    /// Goes from the home screen straight to the plate.
    void skipCooking() {
        scenes().gotoScene(gameScreen());
        settle();
        while (currentGame()->state() != GameState::kState9) {
            currentGame()->transitionWithInput(GameInput::kNext);
            settle();
        }
    }

    void serveAndGoHome(bool eats) {
        skipCooking();
        tapNext();
        settle();
        tapFrame("bt_ingredientchocsyrup_notpressed");
        tapNext();
        settle();
        tapFrame("tab_toppers_notpressed");
        drag({56, 88}, {160, 340});
        tapNext();
        advance(8s);
        ASSERT_EQ(currentStepName(), "Step14");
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
        advance(10s);
        ASSERT_FALSE(currentGame());
    }
};

TEST_F(ServingRoadTest, EveryWaffleLeavesTheSameBehind) {
    serveAndGoHome(true);
    EXPECT_THAT(tracker->calls,
                IsSupersetOf({"screen ChooseFillingStep", "screen FrostingStep", "screen DecorateStep"}));
    const auto census = [] {
        const auto [objects, textures, timers, tweens, listeners] = runtime().liveCounts();
        return std::vector{objects, textures, timers, tweens, listeners};
    };
    const auto afterFirst = census();
    for (const bool eats : {false, true}) {
        serveAndGoHome(eats);
        EXPECT_EQ(census(), afterFirst) << eats;
    }
}

}  // namespace
}  // namespace mellotop

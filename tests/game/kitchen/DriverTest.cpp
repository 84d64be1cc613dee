/*
 * Checks what holds the kitchen's steps together: moving forwards and back between them, going
 * home, background music, analytics, the helper bear and suspension. A fake tracker takes the
 * place of the analytics service and records its calls, from which the tests read the names of the
 * screens visited. Tests that go home and return compare both visits, to show that nothing is
 * carried over.
 */
#include <nlohmann/json.hpp>

#include "KitchenTest.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/kitchen/mixing/Recipient.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "support/engine/Pixels.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"

namespace mellotop {
namespace {

using testing::ElementsAre;

class DriverTest : public KitchenTest {
protected:
    // The fake tracker has to be in place before the base class launches the game, and collecting
    // starts after that.
    void launch() override {
        tracker = &provideFakeTracker();
        KitchenTest::launch();
        analytics().initCollectingHits();
    }

    std::vector<std::string> takeScreenNames() {
        std::vector<std::string> names;
        // Taking the calls also discards them, so a call whose result is ignored clears what came
        // before. Of "screen HomeScreen", the cut after seven characters leaves "HomeScreen".
        for (const std::string& call : tracker->takeCalls()) {
            if (call.starts_with("screen ")) names.push_back(call.substr(7));
        }
        return names;
    }

    FakeTracker* tracker = nullptr;
};

TEST_F(DriverTest, PlayOpensTheKitchenAndTheRoadNamesItsScreens) {
    startGame();
    takeScreenNames();
    tapFrame("bt_make_notpressed");
    advance(1500ms);
    EXPECT_TRUE(findText("First, the mix!"));
    EXPECT_TRUE(hears(sounds::kBGMAssemble));
    EXPECT_FALSE(hears(sounds::kBGMMenu));
    // The default is true, so false proves that the setting has really been written.
    EXPECT_FALSE(settings().read(settingsKeys::firstPlay, true));

    enterStep(8);
    EXPECT_THAT(takeScreenNames(),
                ElementsAre("AddDoughIngredientsStep", "MixDoughStep", "ChooseDoughFlavourStep", "MixDoughFlavourStep",
                            "ChooseMoldStep", "OilMoldStep", "PourDoughStep", "BakingStep"));
}

TEST_F(DriverTest, TheWallReachesTheTopOfEveryScreen) {
    constexpr auto wallPaint = Color::hex(0xdcf6ef);  // The plain upper part of the wall's picture.
    for (const Size pixels : {Size{360, 780}, Size{320, 640}}) {
        // The screen's size is applied by the restart that follows, not by the assignment.
        options.screenPixels = pixels;
        restart();
        enterStep(1);
        const Bitmap kitchen = screenshot();
        // The samples lie 5 inside either side and 2 below the top, where a wall that is too small
        // would leave a gap.
        for (const double x : {screen().screenLeft + 5, screen().screenRight - 5}) {
            EXPECT_THAT(colorAt(kitchen, {x, screen().screenTop + 2}), isColor(wallPaint)) << pixels.height;
        }
    }
}

TEST_F(DriverTest, BackLeadsOneStepBackAndOnlyWhereItsButtonShows) {
    // The pairs must stay in ascending order, because enterStep only moves forwards. From 7, the
    // first press leads to 6 and the other two do nothing, as 6 has no way back; 4 leads to 3
    // likewise.
    for (const auto& [from, to] : {std::pair{2, 2}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {7, 6}, {8, 8}}) {
        enterStep(from);
        for (int press = 0; press < 3; ++press, advance(300ms)) pressKey("back");
        EXPECT_EQ(currentStepName(), fmt::format("Step{}", to)) << from;
    }
}

TEST_F(DriverTest, BackIsDeafFromTheMomentThatItsButtonBeginsToFade) {
    enterStep(4);
    // The key is put in while step 4 still has its button, but the transition starts before the
    // tick. Had the key counted, the game would be back at Step3.
    runtime().input().key({"back", KeyEvent::Phase::up});
    game().transitionWithInput(GameInput::kNext);
    tick();
    EXPECT_EQ(currentStepName(), "Step5");
}

TEST_F(DriverTest, LeavingAndComingBackBeginsAnewAndLeavesNothingBehind) {
    std::vector<std::size_t> objectsAtHome;
    for (int visit = 0; visit < 2; ++visit) {
        enterStep(1);
        // On the second visit this shows that the egg dropped in during the first is gone.
        EXPECT_FALSE(findFrame("mix0_egg"));
        drag({160, 80}, {160, 300});
        advance(500ms);
        pressKey("back");
        EXPECT_NEAR(waitFor([] { return !currentGame(); }), 500, fewTicks);
        // Settling before the count lets the kitchen finish going away; an object it left behind
        // would make the second count higher.
        settle();
        EXPECT_TRUE(hears(sounds::kBGMMenu));
        objectsAtHome.push_back(runtime().objectCensus().count());
    }
    EXPECT_EQ(objectsAtHome[0], objectsAtHome[1]);
}

TEST_F(DriverTest, OneBearAtATimeAndNoneIfTheHelperIsOff) {
    enterStep(1);
    game().showBear(2, "Next!");
    // The new bear takes the place of the one already there at once, without waiting for it to
    // finish.
    EXPECT_FALSE(findFrame("bear1"));
    advance(1s);
    settings().write(settingsKeys::isHelperEnable, false);
    game().showBear(3, "Unheard");
    advance(1s);
    EXPECT_THAT(visibleTexts(), ElementsAre("Next!"));
}

TEST_F(DriverTest, OnlyTheKitchenPassesSuspensionsOn) {
    std::string heard;
    notifications().registerListener(kPauseGame, *this, [&] { heard += "pause "; });
    notifications().registerListener(kResumeGame, *this, [&] { heard += "resume "; });
    enterStep(1);
    // The first round runs in the kitchen and ends by going home, so the second suspends the game
    // at home. One pair of words in all means home passed nothing on.
    for (int round = 0; round < 2; ++round) {
        runtime().suspend();
        runtime().resume();
        if (currentGame()) pressKey("back");
        settle();
    }
    EXPECT_EQ(heard, "pause resume ");
}

TEST_F(DriverTest, TheEndGameButtonsWaitForAStartedStepAndGoHomeOnce) {
    enterStep(2);
    game().addEndGameButtons();
    advance(1200ms);
    EXPECT_FALSE(findFrame("bt_reset_notpressed"));
    tapFrame("bt_photo_notpressed");
    tapFrame("bt_home_notpressed");
    // Joining both names checks two things at once: the photo button opened no overlay, and the
    // home button left the step alone.
    EXPECT_EQ(scenes().overlayName() + currentStepName(), "Step2");

    game().currentStep()->started = true;
    takeScreenNames();
    // The second press falls into the way home and must not record the screen again.
    for (int press = 0; press < 2; ++press) tapFrame("bt_home_notpressed");
    settle();
    EXPECT_THAT(takeScreenNames(), ElementsAre("HomeScreen"));
}

TEST_F(DriverTest, AKitchenLeftWhileTheIronFadesInForBakingStaysSound) {
    // A kitchen kept loaded is stopped, and so loses its step, while the fade around the iron goes on.
    scenes().purgeOnSceneChange = false;
    enterStep(7);
    game().addEndGameButtons();
    game().transitionWithInput(GameInput::kNext);
    // enterStep allows 2100 ms for this same transition, so at 1200 ms it is still under way when
    // home is pressed.
    advance(1200ms);
    tapFrame("bt_home_notpressed");
    settle();
    EXPECT_THAT(takeScreenNames(), testing::Contains("HomeScreen"));
}

}  // namespace
}  // namespace mellotop

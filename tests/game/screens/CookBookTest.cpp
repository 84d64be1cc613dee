/*
 * Checks the cook book overlay: which recipes it names, where its list stops, whether touches pass
 * through it, and how its tutorial, back key and buttons get on with each other. The tests set up
 * progress through the recipe manager, open the book and then drive it by touch. The setting that
 * records a shown tutorial outlives the overlay, so it also tells how far an earlier visit got.
 */
#include <nlohmann/json.hpp>

#include "engine/scenes/SceneManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/screens/Screens.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using testing::AnyOf;
using testing::Each;

class CookBookTest : public GameTest {
protected:
    void open(CookBookParams params = {}) {
        scenes().showOverlay(cookBookScreen(params), {.crossFade = 400ms});
        // One second outlasts the 400 ms cross-fade, so the tests touch a book that is at rest.
        advance(1s);
    }
    void openTutorial() {
        open();
        tap(tutorialButton);
        advance(600ms);
    }
    static bool didShowTutorial() { return settings().read(settingsKeys::didShowTutorial, false); }

    static constexpr Point tutorialButton{272, 23};
    static constexpr Point backButton{33, 450};
};

TEST_F(CookBookTest, NamesOnlyTheDiscoveredRecipesFromTheFirstRowToTheLast) {
    open();
    EXPECT_THAT(visibleTexts(), Each(AnyOf("???", "0/54", "Reach 1 recipes")));
    EXPECT_FALSE(findFrame("list_box_flavor"));
    pressKey("back");
    advance(1s);

    for (const char* name : {"Swirl", "Sweet Nut"}) recipeManager().unlockRecipe(name);
    open();
    EXPECT_TRUE(findText("2/54"));
    EXPECT_NEAR(findFrame("list_box_flavor")->contentBounds().yMin, 62, 0.5);
    EXPECT_LT(findFrame("icon_ingredient_almond")->x, findFrame("icon_ingredient_hazelnutcream")->x);

    // Ten flicks of 300 points are meant to overshoot, so the check below shows that the list
    // halts with its last row ending at 400.
    for (int flick = 0; flick < 10; ++flick) {
        drag({170, 380}, {170, 80});
        advance(1s);
    }
    EXPECT_TRUE(findText("Sweet Nut"));
    EXPECT_NEAR(findFrame("list_box_flavor")->contentBounds().yMax, 400, 0.5);
}

TEST_F(CookBookTest, ItsOwnBackgroundKeepsTouchesFromTheSceneBeneath) {
    int touches = 0;
    runtime().addEventListener<TouchEvent>(*this, [&](const TouchEvent&) { ++touches; });
    open();
    tap({90, 470});
    EXPECT_EQ(touches, 0);
    open({.dontCreateBackground = true});
    tap({90, 470});
    EXPECT_GT(touches, 0);
}

TEST_F(CookBookTest, TheTutorialTurnsAPageAtEachTapAndHandsBackToTheBook) {
    openTutorial();
    EXPECT_FALSE(findText("0/54"));
    // This tap leaves the first page up, since the next line still finds it by its frame.
    tap({10, 10});
    tapFrame("tutorial1");
    EXPECT_FALSE(didShowTutorial());
    tapFrame("tutorial2");
    EXPECT_TRUE(didShowTutorial());

    tap({160, 240});
    advance(1100ms);
    EXPECT_TRUE(findText("0/54"));
    tap(tutorialButton);
    advance(600ms);
    EXPECT_TRUE(findFrame("tutorial1"));
}

TEST_F(CookBookTest, TheBackKeyClosesTheBookDuringTheTutorialAndDuringItsFade) {
    // One turned page leaves the tutorial open, while two catch it fading out. The order matters:
    // the setting stays true once the second page has been tapped, so the case that expects false
    // must come first.
    for (const int pagesTurned : {1, 2}) {
        openTutorial();
        for (int page = 0; page < pagesTurned; ++page) tap({160, 240});
        advance(200ms);
        pressKey("back");
        advance(1s);
        EXPECT_EQ(scenes().overlayName(), "");
        EXPECT_EQ(didShowTutorial(), pagesTurned == 2);
    }
}

TEST_F(CookBookTest, OfTwoButtonsInQuickSuccessionTheLaterOneWins) {
    // Both fingers are down before either is lifted, so both buttons are pressed at once and the
    // order of release decides.
    const auto release = [this](Point first, Point second) {
        open();
        touchDown(first, 0);
        touchDown(second, 1);
        touchUp(first, 0);
        touchUp(second, 1);
        advance(1s);
    };
    release(tutorialButton, backButton);
    EXPECT_EQ(scenes().overlayName(), "");
    release(backButton, tutorialButton);
    EXPECT_TRUE(findFrame("tutorial1"));
}

}  // namespace
}  // namespace mellotop

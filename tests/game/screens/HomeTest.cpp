/*
 * Checks the home screen by its texts, music, buttons and overlays, and by what it asks of the
 * system. Progress is changed directly in the recipe and ingredient managers, and the screen picks
 * it up after a restart or on the return from an overlay. Alerts and the web view belong to a fake
 * native side, which keeps them for inspection and lets a test answer or fail them.
 */
#include <nlohmann/json.hpp>

#include "engine/net/Http.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/Start.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using HomeTest = GameTest;

constexpr Point cookBookButton{62, 310};
constexpr Point settingsButton{30, 450};
constexpr Point playButton{216, 297};

TEST_F(HomeTest, ShowsTheProgressAndTheNextRewardToItsMusic) {
    startGame();
    EXPECT_THAT(visibleTexts(), ElementsAre("Reach 1 recipe", "0/54"));
    EXPECT_TRUE(findFrame("bt_ingredientbanana_notpressed"));
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kBGMMenu));

    recipeManager().unlockRecipe("Dual");
    // With one recipe found and the ingredients brought up to date, the first reward counts as
    // earned, so the text moves on from 1 recipe to 2.
    ingredientManager().updateUnlockedIngredients();
    restart();
    startGame();
    EXPECT_THAT(visibleTexts(), ElementsAre("Reach 2 recipes", "1/54"));

    // Once all ingredients are unlocked there is no next reward to announce, and the recipe count
    // alone remains.
    for (const auto& [id, record] : ingredientManager().getIngredientsInfo()) ingredientManager().unlockIngredient(id);
    restart();
    startGame();
    EXPECT_THAT(visibleTexts(), ElementsAre("1/54"));
}

TEST_F(HomeTest, AButtonReactsOnlyAtRest) {
    start();
    advance(500ms + 2000ms);
    ASSERT_TRUE(findFrame("bt_cookbookbig_notpressed"));
    // The button is already in sight but not yet at rest, so this tap must be lost; the same tap
    // 250 ms later opens the book.
    tap(cookBookButton);
    advance(250ms);
    EXPECT_EQ(scenes().overlayName(), "");

    // The side buttons are still on their way in: they must turn back, and stay locked.
    tap(cookBookButton);
    advance(380ms);
    // The cook book has been chosen by now, so this tap must not put the settings in its place.
    tap(settingsButton);
    settle();
    EXPECT_EQ(scenes().overlayName(), "ScreenCookBook");
    EXPECT_FALSE(findFrame("bt_settings_notpressed"));
    EXPECT_FALSE(findFrame("bt_moregames_notpressed"));
}

TEST_F(HomeTest, OfTwoButtonsUnderTwoFingersOnlyTheFirstToBeReleasedActs) {
    startGame();
    // The settings button is pressed and released first, so the other finger's release must do
    // nothing. The scene is checked as well as the overlay, in case the play button acted after
    // all.
    for (const Point other : {cookBookButton, playButton}) {
        touchDown(settingsButton, 0);
        touchDown(other, 1);
        touchUp(settingsButton, 0);
        touchUp(other, 1);
        settle();
        EXPECT_EQ(scenes().currentSceneName(), "ScreenHome");
        EXPECT_EQ(scenes().overlayName(), "ScreenSettings");
        pressKey("back");
        settle();
    }
}

TEST_F(HomeTest, ComesBackAsItWasAfterAnOverlayButForTheCount) {
    startGame();
    const Bounds title = findFrame("title")->contentBounds();
    // Taken at rest, as the measure for the return. Just the objects and tweens are compared
    // later; the other counts are not held to a value.
    const LiveCounts before = runtime().liveCounts();
    tap(settingsButton);
    settle();
    EXPECT_FALSE(findFrame("title"));
    recipeManager().unlockRecipe("Dual");
    pressKey("back");
    settle();

    EXPECT_EQ(findFrame("title")->contentBounds(), title);
    EXPECT_TRUE(findText("1/54"));
    EXPECT_EQ(runtime().liveCounts().objects, before.objects);
    EXPECT_EQ(runtime().liveCounts().tweens, before.tweens);
    EXPECT_THAT(fakeNative().alerts, IsEmpty());
}

TEST_F(HomeTest, WithoutAnAddressMoreGamesOpensAPageThatCannotLoadAndLeavesTheScreenUsable) {
    startGame();
    const auto texts = visibleTexts();
    tapFrame("bt_moregames_notpressed");
    tick();
    ASSERT_TRUE(fakeNative().webView());
    EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre(""));
    // The test itself reports the failure to the web view; within two ticks the view must be gone
    // and a single alert open in its place.
    fakeNative().webView()->failWith(UrlRequest::unsupported);
    tick(2);
    EXPECT_FALSE(fakeNative().webView());
    ASSERT_EQ(fakeNative().openAlertCount(), 1);
    EXPECT_EQ(fakeNative().alerts.back().title, "This page can't be opened");
    EXPECT_EQ(visibleTexts(), texts);
    EXPECT_FALSE(findModule<Http>()) << "nothing has been fetched";

    // The alert is answered first, and the changed texts then show that the buttons still work.
    fakeNative().answerAlert(1);
    tap(cookBookButton);
    settle();
    EXPECT_NE(visibleTexts(), texts);
    EXPECT_THAT(takeErrorHits(), Each(Not(testing::HasSubstr("ads"))));
}

TEST_F(HomeTest, TheStoresAdsListAndTheMoreGamesPageComeFromTheirHosts) {
    LoopbackServer server;
    // The hosts are set before the restart because the ads list is fetched as the game starts, and
    // awaitHttp gives that request time to reach the server before it is read.
    setHostSetting("ads.host", server.url());
    setHostSetting("ads.moreGamesHost", "https://games.example");
    restart();
    startGame();
    awaitHttp();
    EXPECT_EQ(server.requests().at(0).target, "/ads/mellotop-ads-and.json");
    tapFrame("bt_moregames_notpressed");
    tick();
    EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre("https://games.example/?from=mellotop"));
}

TEST_F(HomeTest, TheBackKeyAsksInWordsBeforeQuitting) {
    startGame();
    pressKey("back");
    ASSERT_EQ(fakeNative().openAlertCount(), 1);
    const Alert question = fakeNative().alerts.back();
    // The title, the message and both buttons must be real words and not text keys that begin with
    // QB.
    EXPECT_THAT((std::vector{question.title, question.message, question.buttons.at(0), question.buttons.at(1)}),
                Each(Not(StartsWith("QB"))));
    // Answer 2 declines and answer 1 quits; after a refusal the back key must be able to ask
    // again.
    fakeNative().answerAlert(2);
    EXPECT_FALSE(native().isExitRequested());
    pressKey("back");
    fakeNative().answerAlert(1);
    EXPECT_TRUE(native().isExitRequested());
}

}  // namespace
}  // namespace mellotop

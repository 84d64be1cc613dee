/*
 * Plays the flavour picker of step 3 and the pan picker of step 5 by taps and swipes, and checks
 * the outcome both on the screen and in the game's recipient or mold. A test enters a step, finds
 * things by the names of their frames and reads back what was chosen, so a renamed frame breaks
 * the lookups here even if the game still plays.
 */
#include <nlohmann/json.hpp>

#include "KitchenTest.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/mixing/Recipient.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "support/engine/Pixels.hpp"
#include "support/qbkitlibrary/FakeFacebook.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"

namespace mellotop {
namespace {

using testing::Contains;

/// A player who is logged in, and lets the game post.
struct WillingFacebook : RecordingFacebook<FacebookSdk> {
    std::optional<AccessToken> getCurrentAccessToken() override {
        return AccessToken{"token", {}, {"public_profile", "user_friends", "publish_actions"}};
    }
    void login(const Permissions& permissions) override { recordLogin(permissions); }
    void setFBConnectListener(Listener newListener) override { listener = std::move(newListener); }
    void publishInstall() override {}
};

class PickersTest : public KitchenTest {
protected:
    // The fakes go in before the base class launches the game, so that the launch already meets
    // them. Hits are collected only once the launch is over.
    void launch() override {
        tracker = &provideFakeTracker();
        facebook = &providePlugin<WillingFacebook>(FacebookSdk::name);
        setHostSetting("facebook.appId", "mellotop");
        KitchenTest::launch();
        analytics().initCollectingHits();
    }

    void pick(const std::string& flavour) { tapFrame("bt_ingredient" + flavour + "_notpressed"); }

    FakeTracker* tracker = nullptr;
    WillingFacebook* facebook = nullptr;
};

TEST_F(PickersTest, OnlyAnEarnedFlavourOpensTheWayOn) {
    enterStep(3);
    pick("banana");
    EXPECT_THAT(tracker->calls, Contains("event LockedItem|ChooseDoughFlavour||"));
    EXPECT_FALSE(findFrame("bt_forward_notpressed") || findFrame("mixingredient_banana"));

    // The unlocking happens while the picker is open, and the next tap has to notice it. Picking
    // banana after vanilla shows that a second choice replaces the first.
    ingredientManager().unlockIngredient(Ingredient::kBanana);
    pick("vanilla");
    pick("banana");
    EXPECT_TRUE(findFrame("mixingredient_banana"));
    EXPECT_FALSE(findFrame("mixingredient_vanilla"));

    tapFrame("bt_forward_notpressed");
    tapFrame("bt_forward_notpressed");
    advance(2s);
    EXPECT_EQ(currentStepName(), "Step4");
    EXPECT_EQ(game().recipient().firstFlavour, Ingredient::kBanana);
}

TEST_F(PickersTest, AShareUnlocksItsFlavourUnlessItIsCancelled) {
    enterStep(3);
    // The cancelled share has to come first: a successful one unlocks honey, and from then on a
    // pick chooses it.
    for (const auto& [result, isShared] :
         {std::pair{"It was cancelled by user.", false}, {"fbconnect://success?PostID=12", true}}) {
        // The pick may ask Facebook for data before it opens the dialog. Every GET is answered
        // with an empty object until the last call is something else.
        pick("honey");
        while (facebook->calls.back().starts_with("GET")) facebook->reply("{}");
        ASSERT_EQ(facebook->takeCalls().back(), "dialog feed");
        facebook->closeDialog(result);
        tick();
        EXPECT_EQ(!findFrame("lockfacebook"), isShared);
    }
    pick("honey");
    EXPECT_EQ(game().recipient().firstFlavour, Ingredient::kHoney);
}

TEST_F(PickersTest, TheFlavoursShowWholeInTheOuterColumnsOfAWiderScreenWhereThePansKeepTheirMask) {
    // The columns spread with the screen: the flavours' narrowed mask widens with them, and the pans' mask has room.
    const auto maskOver = [](const Ref<DisplayObject>& item) {
        // Climbs from the item, itself included, to the nearest one that has a mask. A scale of 1
        // means that the mask is not narrowed.
        const DisplayObject* masked = item.get();
        while (masked && !masked->mask) masked = masked->parent();
        expect(masked, "nothing masks the item");
        return masked->maskScaleX;
    };
    // The widths are 0.75 and about 0.67 of the heights, so a wider and a narrower screen are both
    // tried. The new size is set before the restart that applies it.
    for (const Size pixels : {Size{768, 1024}, Size{640, 960}}) {
        options.screenPixels = pixels;
        restart();
        enterStep(3);
        // Vanilla stands in the first column; Honey in the last, with a badge that reaches out past its right edge.
        const Bounds vanilla = findFrame("bt_ingredientvanilla_notpressed")->contentBounds();
        const Bounds badge = findFrame("lockfacebook")->contentBounds();
        for (const Point edge :
             {Point{vanilla.xMin + 1.5, vanilla.center().y}, Point{badge.xMax - 1.5, badge.center().y}})
            EXPECT_THAT(colorAt(edge), isColor(Color::hex(0x5b2f1a), 40)) << pixels.width << " " << edge.x;
        enterStep(5);
        EXPECT_EQ(maskOver(findFrame("bt_" + moldNameKey(MoldShape::kSquare) + "mold_notpressed")), 1) << pixels.width;
    }
}

TEST_F(PickersTest, SwipesAndArrowsTurnThePagesWithoutPicking) {
    enterStep(3);
    EXPECT_FALSE(findFrame("arrowleft") || hears(sounds::kSFXSwipe));
    const Point chocolate = placeOf("bt_ingredientchocolate_notpressed");
    EXPECT_EQ(chocolate - placeOf("bt_ingredientvanilla_notpressed"), (Point{0, 65}));

    // While one finger drags, no page has the focus for an arrow to turn from.
    touchDown(chocolate);
    touchMove(chocolate - Point{35, 0});
    touchMove(chocolate - Point{50, 0});
    // The second finger taps the arrow in the middle of the first one's drag of 50 to the left.
    // Just the swipe may turn a page, so Apple's page has to show afterwards.
    touchDown(placeOf("arrowright"), 1);
    touchUp(placeOf("arrowright"), 1);
    touchUp(chocolate - Point{50, 0});
    advance(150ms);
    EXPECT_TRUE(hears(sounds::kSFXSwipe));
    EXPECT_TRUE(findText("Apple") && findFrame("arrowleft"));
    EXPECT_FALSE(game().recipient().firstFlavour);

    // One page was turned by the swipe, and two more turns lead to Walnut on the last page, where
    // there is no arrow to the right.
    for (int turn = 0; turn < 2; ++turn) tapFrame("arrowright");
    advance(1s);
    EXPECT_TRUE(findText("Walnut"));
    EXPECT_FALSE(findFrame("arrowright"));

    game().transitionWithInput(GameInput::kNext);
    game().transitionWithInput(GameInput::kPrevious);
    EXPECT_TRUE(hears(sounds::kSFXSwipe)) << "a new picker turns back from the page that was shown last";
}

TEST_F(PickersTest, TheRecipeBookOpensAboveTheRunningStep) {
    enterStep(3);
    tapFrame("bt_cookbooksmall_notpressed");
    settle();
    EXPECT_EQ(scenes().overlayName(), "ScreenCookBook");
    pressKey("back");
    settle();
    pick("vanilla");
    EXPECT_EQ(game().recipient().firstFlavour, Ingredient::kVanilla);
}

TEST_F(PickersTest, EveryPanReplacesTheLastOnTheSameSpot) {
    enterStep(5);
    EXPECT_TRUE(findFrame("bt_forward_notpressed"));
    EXPECT_FALSE(findFrame("arrowright") || findFrame("locker"));
    // Each family of pans shares a sheet, and with it the grill.
    using enum MoldShape;
    const std::map<MoldShape, std::string> grills{
        {kSquare, "mold_bottom1"}, {kFlower, "mold_bottom1"},  {kStar, "mold_bottom1"},      {kRound, "mold_bottom2"},
        {kHeart, "mold_bottom2"},  {kHexagon, "mold_bottom2"}, {kRectangle, "mold_bottom3"},
    };
    // Every shape in the order needs an entry in the map above, because at() throws for a missing
    // one.
    for (const MoldShape shape : MoldManager::getMoldsOrder()) {
        tapFrame("bt_" + moldNameKey(shape) + "mold_notpressed");
        EXPECT_EQ(game().mold().shape(), shape);
        // The count has to stay at 4 from pan to pan; parts left over from the last pan would
        // raise it.
        EXPECT_EQ(game().mold().numChildren(), 4);
        EXPECT_TRUE(findFrame(grills.at(shape))) << moldNameKey(shape);
        EXPECT_EQ(placeOf("mold_" + moldNameKey(shape)), (Point{160, 338}));
    }
    tapFrame("bt_forward_notpressed");
    EXPECT_NEAR(waitForStepToEnd(), 300, fewTicks);
}

}  // namespace
}  // namespace mellotop

/*
 * Checks the step in which items are pulled out of a panel's tiles and laid on the waffle, where
 * they can be moved, dragged off again and finally served with Next. The helpers build each
 * gesture from single touches, so that a test can stop halfway or use a second finger. What counts
 * as the result is mostly the waffle's topping group and its list of things that are not edible.
 * Completion is reported by callback some time after the step has stopped itself.
 */
#include "TableTest.hpp"
#include "game/kitchen/CupcakeAssembleConstants.hpp"
#include "game/kitchen/decorating/Step13.hpp"

namespace mellotop {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

constexpr Point firstTile{56, 88};
constexpr Point secondTile{125, 88};
constexpr Point onWaffle{160, 340};
constexpr Point besideWaffle{20, 200};

class DecoratingTest : public TableTest {
protected:
    // The default wait lets the panel arrive; before that nothing can be pulled from it.
    void begin(Millis wait = 1600ms) {
        step = &play<Step13>(waffle, complete);
        advance(wait);
    }
    /// Pulls an item out of a tile and carries it there, without letting go.
    void carry(Point tile, Point to, Input::Finger finger = 0) {
        touchDown(tile, finger);
        // The first move goes straight down, which is what pulls an item out; a sideways one would
        // turn the page.
        touchMove(tile + Point{0, 50}, finger);
        touchMove(to, finger);
    }
    void drop(Point tile, Point at) {
        carry(tile, at);
        touchUp(at);
    }
    // Positions count from 1 in the order of placing, so the newest item is at toppingCount.
    Point placeOfItem(int position) const { return waffle->toppingGroup()->childAt(position)->localToContent(); }

    Step13* step = nullptr;
};

TEST_F(DecoratingTest, TheCatalogueIsWholeAndBalloonsTakeTurnsAtColour) {
    DecorateManager& catalogue = decorateManager();
    EXPECT_THAT(catalogue.getDecorInfo(), SizeIs(27));
    EXPECT_THAT(catalogue.getTopperInfo(), SizeIs(11));
    EXPECT_THAT(catalogue.getLetterInfo(), SizeIs(26));
    for (const auto table : {catalogue.getDecorInfo(), catalogue.getTopperInfo(), catalogue.getLetterInfo()}) {
        for (const DecorationInfo& info : table) catalogue.getIcon(info)->removeSelf();
    }
    for (const std::string color : {"blue", "green", "purple", "red", "yellow", "blue"}) {
        const auto balloon = catalogue.getItem(catalogue.getLetterInfo().back());
        EXPECT_TRUE(findFrame("letter_" + color));
        // Removed so that the sixth balloon is judged by itself: the first blue one would
        // otherwise still be found.
        balloon->removeSelf();
    }
}

TEST_F(DecoratingTest, ItemsStayOverTheTopLayerAndFallElsewhere) {
    for (int layers = 1; layers <= 3; ++layers) {
        bake();
        if (layers > 1) waffle->createSecondLayer();
        if (layers > 2) waffle->createThirdLayer();
        begin();
        // A jelly's middle is all but under the finger, and it reaches 16 points.
        const double zoneTop = 390 - 20 - 40 * layers - 45;
        drop(firstTile, {160, zoneTop - 19});
        EXPECT_EQ(waffle->toppingCount(), 0) << layers;
        drop(firstTile, {160, zoneTop - 14});
        EXPECT_EQ(waffle->toppingCount(), 1) << layers;

        // The item that missed is still a child of the step while it falls, so the count must drop
        // by exactly one.
        const int before = step->numChildren();
        advance(900ms);
        EXPECT_EQ(step->numChildren(), before - 1) << "what fell is removed";
        step->gameObject_stop();
    }
}

TEST_F(DecoratingTest, ASidewaysDragTurnsThePageAndPullsNothing) {
    begin();
    touchDown({194, 88});
    // The finger first goes sideways from 194 to 60 and then down to the waffle's height. The
    // gesture has become a page turn by then, so the way down must not pull an item.
    for (const Point point : {Point{150, 88}, {100, 88}, {60, 88}, onWaffle - Point{100, 0}}) touchMove(point);
    touchUp(onWaffle - Point{100, 0});
    advance(200ms);
    EXPECT_EQ(waffle->toppingCount(), 0);
    EXPECT_TRUE(findFrame("deco_sprinkles1") && findFrame("arrowleft"));
}

TEST_F(DecoratingTest, AToppersPlaceOnTheWaffleFollowsItsMoves) {
    begin();
    tapFrame("tab_toppers_notpressed");
    drop(firstTile, onWaffle);
    // Moving a topper must not list it a second time as not edible, and dragging it off must take
    // it from the list.
    drag(placeOfItem(1), placeOfItem(1) + Point{40, 0});
    EXPECT_NEAR(placeOfItem(1).x, 200, 0.01);
    EXPECT_THAT(waffle->notEadibleItens, SizeIs(1));

    drag(placeOfItem(1), besideWaffle);
    EXPECT_EQ(waffle->toppingCount(), 0);
    EXPECT_THAT(waffle->notEadibleItens, SizeIs(0));
    tapNext();
    advance(1000ms);
    // The waffle is bare again, but something had been placed on it, so the step does not count as
    // skipped.
    EXPECT_THAT(takeEvents(), Not(Contains("SkipStep|DecorateStep||")));
}

TEST_F(DecoratingTest, TheWaffleTakesFiftyItems) {
    begin();
    for (int i = 0; i < 51; ++i) drop(firstTile, onWaffle);
    EXPECT_EQ(waffle->toppingCount(), 50);
    // A full waffle refuses the 51st item but still lets one of its own be moved: the topmost goes
    // from 160 to 210 and keeps its place as number 50.
    drag(onWaffle, onWaffle + Point{50, 0});
    EXPECT_EQ(waffle->toppingCount(), 50);
    EXPECT_NEAR(placeOfItem(50).x, 210, 0.01);
}

TEST_F(DecoratingTest, OnlyTheFingerThatHoldsAnItemActsOnIt) {
    begin();
    tapFrame("tab_toppers_notpressed");
    drop(firstTile, onWaffle);
    const Point placed = placeOfItem(1);
    drag(besideWaffle, placed);
    EXPECT_EQ(placeOfItem(1), placed) << "a finger that slides onto it";
    EXPECT_THAT(waffle->notEadibleItens, SizeIs(1));

    const Point held{230, 340};
    carry(secondTile, held);
    // While the first finger holds the second topper, another one tries the placed topper, the
    // held one and a tile. None of these may react.
    for (const Point start : {placed, held - Point{0, 20}, firstTile}) {
        touchDown(start, 1);
        touchMove(besideWaffle, 1);
        touchUp(besideWaffle, 1);
    }
    // A cancelled touch counts as letting go, so the held topper lands where it is.
    touch(TouchPhase::cancelled, held);
    ASSERT_EQ(waffle->toppingCount(), 2);
    EXPECT_EQ(placeOfItem(1), placed);
    EXPECT_NEAR(placeOfItem(2).x, held.x, 0.01);
}

TEST_F(DecoratingTest, NothingIsPulledBeforeThePanelHasArrivedOrLeftHangingAfterNext) {
    begin(950ms);
    const int before = step->numChildren();
    // Asks for an item directly, as finger 7, before the panel is in place. No item may appear,
    // and the finger must not be claimed either, or its touches would be bound to something that
    // does not exist.
    notifications().notify(DecorateTableViews::kToppingCreated, {decorateManager().getDecorInfo()[0], onWaffle, 7});
    EXPECT_EQ(step->numChildren(), before);
    EXPECT_FALSE(stage().focusOf(7));

    advance(700ms);
    carry(firstTile, onWaffle, 1);
    // Next is tapped while finger 1 still holds the item, which must end up on the waffle.
    tapNext();
    EXPECT_EQ(waffle->toppingCount(), 1);
}

TEST_F(DecoratingTest, CompletesHalfASecondAfterStoppingItselfAndWaitsOutAPause) {
    const auto& signals = CupcakeAssembleConstants::kGameObjectNotifications;
    begin();
    tapNext();
    // The second tap must have no effect: the end of the test expects one completion and one skip
    // event.
    tapNext();
    advance(1500ms);
    // Any one of the three words of praise will do.
    EXPECT_TRUE(findFrame("text_yummy") || findFrame("text_beautiful") || findFrame("text_delicious"));
    notifications().notify(signals.pause);
    // These five seconds must not count. Of running time, 1500 + 1900 = 3400 ms have passed when
    // the step is found dead but not completed, and the completion has come by 3800 ms.
    advance(5s);
    notifications().notify(signals.resume);
    advance(1900ms);
    EXPECT_TRUE(step->gameObject_isDead());
    EXPECT_EQ(completions, 0);
    advance(400ms);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(waffle->y, 345);
    EXPECT_THAT(takeEvents(), Contains("SkipStep|DecorateStep||").Times(1));
}

}  // namespace
}  // namespace mellotop

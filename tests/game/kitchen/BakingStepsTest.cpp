/*
 * Plays the steps from oiling the pan to lifting out the waffle with simulated fingers, and judges
 * them by frames, sounds, pixels and elapsed time. Each test that plays a step calls enterStep
 * first, since that brings the kitchen to the moment at which touches count. Gestures then run
 * through touchDown, touchMove and touchUp, or drag for all three, and the waiting helpers measure
 * how long the game takes to respond. The numbers are finger positions and limits of the gestures,
 * so moving an object on the screen means moving its point here.
 */
#include "KitchenTest.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/baking/PouringStream.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "support/engine/Pixels.hpp"

namespace mellotop {
namespace {

class BakingStepsTest : public KitchenTest {
protected:
    // Every stamp of oil is one child of the brush group, so the number of children is the number
    // of stamps.
    static int stamps() { return game().mold().brushGroup().numChildren(); }
    static bool isPouring() { return hears(sounds::kSFXBatterIntoPan); }

    // The lift counts upwards from onBowl, not from the last position, because y grows downwards
    // on the screen.
    void liftBowl(double points) { touchMove(onBowl - Point{0, points}); }
    void closeLid() { drag({200, 120}, {200, 260}); }
    /// Waits for the baking to end, pulls the plug and waits for the glove.
    void unplug() {
        // The third button frame marks the end of baking; if it already shows, this wait returns
        // at once.
        waitFor([] { return findFrame("mold_button3") != nullptr; });
        drag({140, 95}, {140, 115});
        advance(900ms);
    }

    static constexpr Point restingCan{280, 200};
    static constexpr Point overPan{200, 410};
    static constexpr Point onBowl{260, 260};
    static constexpr Point restingGlove{80, 80};
    static constexpr Point onHandle{150, 420};
};

TEST_F(BakingStepsTest, The500thStampInsideTheSprayAreaReachesTheGoal) {
    enterStep(6);
    touchDown(restingCan);
    // These four points lie around the pan just outside the spray area, so passing over them lays
    // no stamp.
    for (const Point edge : {Point{70, 300}, {300, 300}, {200, 160}, {200, 520}}) touchMove(edge);
    EXPECT_EQ(stamps(), 0);
    // Each move within the area lays one stamp, which leaves this one short of the goal of 500;
    // the hint that follows proves the step is still open.
    wiggle(overPan, 499);
    touchUp(overPan);
    EXPECT_TRUE(isHintComing());
    EXPECT_FALSE(game().currentStep()->starParticleShot);

    touchDown(restingCan);
    touchMove(overPan);
    EXPECT_TRUE(game().currentStep()->starParticleShot);
    touchMove({20, 100});
    touchUp({20, 100});
    EXPECT_FALSE(hears(sounds::kSFXFillIcing)) << "the can stays in hand through the goal, and so hears the release";
    EXPECT_FALSE(isHintComing());

    // Two quick taps must count as one: a second transition would carry the game past Step7.
    const Point next = placeOf("bt_forward_notpressed");
    tap(next);
    tap(next);
    EXPECT_NEAR(waitForStepToEnd(), 500, fewTicks);
    advance(1s);
    EXPECT_EQ(currentStepName(), "Step7");
    EXPECT_EQ(stamps(), 500);
}

TEST_F(BakingStepsTest, NextTappedWhileItFadesInLeavesTheStarsDone) {
    enterStep(6);
    touchDown(restingCan);
    wiggle(overPan, 500);
    touchUp(overPan);
    // The wait brings the Next button in far enough to be tapped, while the test still finds the
    // stars shot.
    advance(1700ms);
    ASSERT_TRUE(game().currentStep()->starParticleShot);
    tap(placeOf("bt_forward_notpressed"));
    EXPECT_FALSE(game().currentStep()->starParticleShot);
    EXPECT_NEAR(waitForStepToEnd(), 500, fewTicks);
}

TEST_F(BakingStepsTest, ACanThatTheSystemTakesFromTheFingerStaysWhereItIsSpraying) {
    enterStep(6);
    touchDown(restingCan);
    touchMove(overPan);
    touch(TouchPhase::cancelled, overPan);
    advance(600ms);
    EXPECT_TRUE(findFrame("spray2")) << "still spraying, by the pan";
    EXPECT_EQ(placeOf("spray2"), (overPan + Point{20, -15}));
    EXPECT_FALSE(hears(sounds::kSFXFillIcing));
    EXPECT_FALSE(isHintComing());

    const int laid = stamps();
    // The can's picture is centred 20 to the right of the finger and 15 above it, so the new
    // finger takes hold at that offset.
    drag(overPan + Point{20, -15}, overPan + Point{0, 40});
    EXPECT_GT(stamps(), laid) << "another finger takes it up again";
}

TEST_F(BakingStepsTest, TheSprayHintStandsAboveTheWholeKitchen) {
    enterStep(6);
    drag(restingCan, {200, 300});
    ASSERT_TRUE(isHintComing());
    const auto hand = findFrame("tutorialhand_touch");
    // Walking up from the hand to the root shows that neither the step nor the game is among its
    // ancestors.
    for (const DisplayObject* above = hand.get(); above; above = above->parent()) {
        EXPECT_NE(above, game().currentStep()) << "the hand lies outside the step";
        EXPECT_NE(above, &game()) << "and over all the kitchen";
    }
}

TEST_F(BakingStepsTest, OilStaysInEveryPanWhereverItIsSprayed) {
    enterStep(6);
    settle();
    const Point inPan{150, 335};
    const Point belowPan{160, 385};
    for (const MoldShape shape : MoldManager::getMoldsOrder()) {
        SCOPED_TRACE(moldId(shape));
        // The oil of the previous shape goes before the dry picture is taken; otherwise the
        // comparison below would start from an oiled pan.
        game().mold().removeOil();
        game().mold().changeMold(shape);
        const Bitmap dry = screenshot();
        // The finger comes down beside the can, and slides onto it.
        touchDown({200, 200});
        touchMove(restingCan);
        wiggle({200, 450}, 60);
        touchUp({200, 450});
        advance(520ms);
        const Bitmap oiled = screenshot();
        // The same two pixels are compared before and after spraying: the one in the pan must
        // change, and the one below its edge must not.
        EXPECT_NE(colorAt(oiled, inPan), colorAt(dry, inPan));
        EXPECT_EQ(colorAt(oiled, belowPan), colorAt(dry, belowPan));
    }
}

TEST_F(BakingStepsTest, BatterFlowsOnlyAtASteepTiltAndForFiveSecondsInAll) {
    enterStep(7);
    const auto bowl = findFrame("standmixer_bowl");
    touchDown(onBowl);
    // The tilt is half the lift, with pouring from 40 degrees on: 79 gives -39.5 and no flow, 80
    // gives -40 and flow. A lift of 200 would give -100 but stops at -60. Ten points below the
    // start, the flow ends while the bowl keeps its -60.
    for (const auto& [lift, tilt, pours] :
         {std::tuple{79, -39.5, false}, {80, -40, true}, {200, -60, true}, {-10, -60, false}}) {
        liftBowl(lift);
        EXPECT_EQ(bowl->rotation, tilt);
        EXPECT_EQ(isPouring(), pours) << lift;
    }
    // Two seconds of pouring before the release and three after the bowl is taken up again make
    // the five in all, so letting go must not reset the count.
    liftBowl(100);
    advance(2s);
    touchUp(onBowl);
    EXPECT_TRUE(findFrame("mold_dough"));
    EXPECT_FALSE(findFrame("mold_squaredough"));
    EXPECT_TRUE(isHintComing());

    touchDown(onBowl);
    liftBowl(100);
    EXPECT_NEAR(waitFor([] { return hears(sounds::kSFXStars); }), 3000, fewTicks);
    // Once the five seconds are used up, tilting further does not start the flow again.
    liftBowl(110);
    EXPECT_FALSE(isPouring());
    EXPECT_NEAR(waitForStepToEnd(), 1200, fewTicks);
}

TEST_F(BakingStepsTest, AJumpOfTheClockLeavesTheBatterInThePan) {
    enterStep(7);
    touchDown(onBowl);
    liftBowl(100);
    // Set back by an hour, the clock must not upset the tilt. The jump forward of a minute then
    // counts as pouring time: the test above finds no finished batter after two seconds, yet here
    // it is there after little more than one.
    wallTime -= 1h;
    tick();
    EXPECT_LT(findFrame("standmixer_bowl")->rotation, 0);
    wallTime += 1min;
    advance(1100ms);
    const auto batter = std::static_pointer_cast<Image>(findFrame("mold_squaredough"));
    ASSERT_TRUE(batter);
    // So large a time step must not carry the batter past its resting place at zero.
    EXPECT_EQ(batter->y, 0);
    EXPECT_EQ(batter->fillColor(), ingredientManager().getIngredientTintRaw(Ingredient::kStrawberry));
}

TEST_F(BakingStepsTest, GoingBackFromPouringEmptiesThePan) {
    enterStep(7);
    touchDown(onBowl);
    liftBowl(100);
    advance(3s);
    pressKey("back");
    EXPECT_EQ(currentStepName(), "Step6");
    EXPECT_FALSE(isPouring() || findFrame("mold_dough") || findFrame("mold_squaredough"));
}

TEST_F(BakingStepsTest, WithoutItsStreamTheBatterPoursUnseen) {
    // The stream's file is gone before the step is entered, so the step has to go on without it:
    // sound, batter and ending still come.
    removeResource(pouringStreamFile(Ingredient::kStrawberry));
    enterStep(7);
    touchDown(onBowl);
    liftBowl(100);
    EXPECT_TRUE(isPouring());
    advance(5s);
    EXPECT_TRUE(findFrame("mold_squaredough"));
    EXPECT_NEAR(waitForStepToEnd(), 1200, fewTicks);
}

TEST_F(BakingStepsTest, EveryFlavourHasAStream) {
    for (const Ingredient flavour : ingredientManager().getDoughIngredientsOrder()) {
        // Reading maxParticles from a new emitter shows that the flavour's file exists and loads.
        // Flavours may share a file, as lime and pineapple do below.
        EXPECT_GT(QBParticleLoader::newEmitter({.filePath = pouringStreamFile(flavour)})->params().maxParticles, 0);
    }
    EXPECT_EQ(pouringStreamFile(Ingredient::kLime), "assets/Particles/pouringyellow.json");
    EXPECT_EQ(pouringStreamFile(Ingredient::kPineApple), "assets/Particles/pouringyellow.json");
    EXPECT_EQ(pouringStreamFile(Ingredient::kHazelNut), "assets/Particles/pouringbrown.json");
}

TEST_F(BakingStepsTest, LidPlugAndGloveBakeTheWaffle) {
    enterStep(8);
    const Point pan = placeOf("mold_square");
    // A tap moves the plug nowhere, so nothing may happen while the lid is open.
    tap({140, 115});
    advance(800ms);
    EXPECT_FALSE(findFrame("mold_cover3"));
    EXPECT_FALSE(findFrame("tutorialhand_touch")) << "no hand points at the plug behind the lid";
    closeLid();
    advance(500ms);
    EXPECT_TRUE(findFrame("mold_cover3"));
    EXPECT_EQ(placeOf("mold_square"), pan) << "the iron must not jump as its lid closes";

    const Point plug = placeOf("machine_plug");
    // Seven points upwards are too few to plug in: the plug goes back to its place. The ten points
    // further down are enough.
    drag({140, 115}, {140, 108});
    EXPECT_TRUE(isHintComing());
    EXPECT_EQ(placeOf("machine_plug"), plug);
    drag({140, 115}, {260, 115}, 3);
    EXPECT_TRUE(isHintComing()) << "also after a finger has slid off the plug";

    touchDown({140, 115});
    wiggle({140, 105}, 2);
    EXPECT_TRUE(findFrame("mold_button2"));
    // Baking runs for five seconds from plugging in, even with the finger still on the plug.
    EXPECT_NEAR(waitFor([] { return findFrame("mold_button3") != nullptr; }), 5000, fewTicks);
    touchUp({140, 105});
    auto& light = dynamic_cast<Sprite&>(*findFrame("mold_button3"));
    int lightings = 0;
    // The listener can be added only now, because the sprite has to be on the screen to be found.
    // It counts the starts of the animation, so it tells a new lighting from a light that merely
    // stays on.
    light.addEventListener<SpriteEvent>(
        *this, [&](const SpriteEvent& event) { lightings += event.phase == SpriteEvent::Phase::began ? 1 : 0; });
    unplug();
    EXPECT_EQ(lightings, 1) << "pulling the plug lights 'done' again";
    EXPECT_TRUE(findFrame("mold_button3"));
    EXPECT_FALSE(isHintComing());

    drag(restingGlove, {150, 300});
    EXPECT_TRUE(isHintComing());
    touchDown(restingGlove);
    touchMove(onHandle);
    EXPECT_FALSE(findFrame("waffle_square"));
    // Arriving at the handle is not enough to bring out the waffle; these further moves give the
    // iron time to open.
    wiggle(onHandle, 12);
    EXPECT_TRUE(findFrame("waffle_square"));
    // The lid that came down stays in front as it opens, beneath the waffle.
    const Mold& iron = game().mold();
    const Sprite& lid = iron.coverSprite();
    EXPECT_EQ(lid.y, -225);
    EXPECT_GT(iron.positionOf(lid), iron.positionOf(*findFrame("mold_square")));
    EXPECT_GT(iron.positionOf(lid), iron.positionOf(*findFrame("mold_bottom1")));
    EXPECT_LT(iron.positionOf(lid), iron.positionOf(*findFrame("waffle_square")));
    // The 200 ms stand for the time that has passed during the moves on the handle, before the
    // measuring begins.
    EXPECT_NEAR(200 + waitForStepToEnd(), 3200 + 500, fewTicks);
    EXPECT_EQ(game().state(), GameState::kState9);
}

TEST_F(BakingStepsTest, ALidThatWasNeverClosedStaysOffTheFinishedWaffle) {
    enterStep(8);
    // The plug goes in with the lid still open, and the waffle bakes all the same.
    drag({140, 100}, {140, 85});
    unplug();
    ASSERT_TRUE(findFrame("mold_kSquare_cover1"));
    drag(restingGlove, onHandle);
    advance(600ms);
    // With the waffle out, the closing gesture must leave the lid at its open frame.
    closeLid();
    advance(600ms);
    EXPECT_TRUE(findFrame("mold_kSquare_cover1") && findFrame("waffle_square"));
}

TEST_F(BakingStepsTest, AGloveThatTheSystemTakesFromTheFingerIsLetGoWhereItIs) {
    enterStep(8);
    drag({140, 100}, {140, 85});
    unplug();
    const Point dropped{240, 300};
    touchDown(restingGlove);
    touchMove(dropped);
    touch(TouchPhase::cancelled, dropped);
    EXPECT_GT(placeOf("glove_notpressed").x, restingGlove.x + 100) << "open, where the finger was";
    // The second drag starts where the glove was dropped, so it fails if the glove has gone back
    // to its rest.
    drag(dropped, onHandle);
    advance(600ms);
    EXPECT_TRUE(findFrame("waffle_square"));
}

TEST_F(BakingStepsTest, ClosingTheLidLateAsksForNoPlug) {
    enterStep(8);
    // Plugging in before closing the lid turns the usual order round; the hint must notice that
    // the plug is in already.
    drag({140, 100}, {140, 85});
    closeLid();
    EXPECT_FALSE(isHintComing());
    EXPECT_TRUE(findFrame("mold_button2"));
}

}  // namespace
}  // namespace mellotop

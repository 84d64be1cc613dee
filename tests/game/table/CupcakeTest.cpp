/*
 * Checks the cupcake and two of its steps: baking and serving, a syringe that fills four cupcakes
 * in turn, and a frosting bag that finishes its step after a hundred stamps. Each test swaps the
 * table's waffle for a cupcake, or reads the outline data alone. Steps are driven by raw touches
 * and simulated time, and report their end through a callback counted in completions. Results are
 * read from the display tree and from the pixels of screenshots.
 */
#include "TableTest.hpp"
#include "engine/files/Files.hpp"
#include "game/kitchen/cupcake/IcingsShapes.hpp"
#include "game/kitchen/cupcake/Step10.hpp"
#include "game/kitchen/cupcake/Step12.hpp"

namespace mellotop {
namespace {

using testing::ElementsAre;

class CupcakeTest : public TableTest {
protected:
    Ref<Cupcake> newCupcake() {
        waffle->removeSelf();
        auto cupcake = make<Cupcake>();
        cupcake->setPosition({160, 340});
        return cupcake;
    }
    // The frame must be on the stage, and the cast throws if it is not an image.
    static Color colorOf(std::string_view frame) { return dynamic_cast<Image&>(*findFrame(frame)).fillColor(); }
};

TEST_F(CupcakeTest, IsPouredBakedPatternedAndServed) {
    constexpr Color pink{1, 0.5, 0.5};
    const auto cupcake = newCupcake();
    cupcake->startFilling(pink);
    EXPECT_EQ(colorOf("dough_liquid"), pink);
    cupcake->bakeDough(pink, 1s);
    advance(1100ms);
    // The baked dough must be all that is left in the layer, so the liquid has to be gone once the
    // second of baking is over.
    EXPECT_EQ(cupcake->doughLayer->children(), std::vector{findFrame("dough_baked")});

    cupcake->changePattern("pattern3", pink);
    EXPECT_EQ(colorOf("pattern3"), pink);
    cupcake->changePattern("", pink);
    EXPECT_FALSE(findFrame("pattern3"));
    EXPECT_EQ(colorOf("mold1"), pink);
    // There is no plate until get serves the cupcake; it then joins the back layer, and something
    // is listed as not edible.
    EXPECT_FALSE(cupcake->plate);
    cupcake->get();
    EXPECT_EQ(cupcake->backLayer->childAt(1), findFrame("plate"));
    EXPECT_EQ(cupcake->plate, findFrame("plate"));
    EXPECT_EQ(cupcake->numLayers, 1);
    EXPECT_TRUE(cupcake->notEadibleItens.empty());
    EXPECT_EQ(cupcake->fillingFlavour, "kChococream");

    const auto wall = newGroup();
    wall->setPosition({160, 240});
    cupcake->addBg({"bg7"});
    cupcake->applyBgOnWaffle(*wall);
    const Bitmap shot = screenshot();
    // The background repeats every 128 points, so (10, 10) must match (138, 138). The check for
    // black below keeps an absent background from passing as two equal blanks.
    for (double x = 10; x < 130; x += 10) EXPECT_EQ(colorAt(shot, {x, x}), colorAt(shot, {x + 128, x + 128}));
    EXPECT_THAT(colorAt(shot, {10, 10}), testing::Not(isColor(Color::gray(0))));
}

TEST_F(CupcakeTest, TheSyringeFillsFourCupcakes) {
    int vanishings = 0;
    const auto cupcake = newCupcake();
    play<Step10>(
        cupcake, Ingredient::kMulberry, [&] { ++vanishings; }, complete);
    advance(1500ms);
    for (int filled = 1; filled <= 4; ++filled) {
        ASSERT_EQ(completions, 0);
        EXPECT_EQ(cupcake->x, 160);
        const auto plunger = findFrame("syringe_top");
        ASSERT_TRUE(plunger);
        drag({160, 150}, {160, 90});
        EXPECT_EQ(plunger->parent()->y + plunger->y, 0) << "an upward stroke moves nothing";

        // A stroke of 90 points lowers the whole syringe, which stops at 50. The next one, of 120
        // points, pushes the plunger, which stops at 85 and leaves the filling at 1 - 85 / 90,
        // about 0.06 of its height.
        drag({160, 100}, {160, 190}, 1);
        EXPECT_EQ(plunger->parent()->y, 50);
        drag({160, 120}, {160, 240}, 1);
        EXPECT_EQ(plunger->y, 85);
        EXPECT_DOUBLE_EQ(findFrame("syringe_fill")->yScale, 1 - 85.0 / 90);
        // Still 1 in the later rounds: the callback comes with the first cupcake and not again.
        EXPECT_EQ(vanishings, 1);
        advance(5s);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(CupcakeTest, AHundredStampsOfFrostingFinishTheStep) {
    const auto cupcake = newCupcake();
    cupcake->frostingColor = {1, 0, 0};
    auto& step = play<Step12>(cupcake, complete);
    const auto pipe = [&](int stamps, TouchPhase end) {
        advance(600ms);
        touchDown(findFrame("frostingbag_notpressed")->localToContent());
        // The x alternates between 200 and 201, so that each event is a real movement.
        for (int i = 0; i < stamps; ++i) touchMove({200.0 + i % 2, 150});
        touch(end, {200, 150});
    };
    // One stamp short of the hundred, and the touch is cancelled: no stars may follow, and the
    // sound of the icing must have stopped.
    pipe(99, TouchPhase::cancelled);
    advance(4s);
    EXPECT_FALSE(step.starParticleShot || qbAudio().isPlaying(sounds::kSFXFillIcing));
    // The nozzle sits 40 points left of the finger and 75 below it, so stamps made at (200, 150)
    // land at (160, 225).
    const Pixel frosting = colorAt({160, 225});
    EXPECT_GT(frosting.r, frosting.g + 50);
    EXPECT_TRUE(files().exists(Cupcake::frostingFile, Directory::temporary));

    // Stamps add up over several grips: 99 before and this one make the hundred.
    pipe(1, TouchPhase::ended);
    EXPECT_TRUE(step.starParticleShot);
    advance(2300ms);
    // Stamps past the hundred must not set off the stars a second time.
    pipe(120, TouchPhase::ended);
    EXPECT_FALSE(step.starParticleShot);
    // Two taps in a row on Next must still complete the step just once.
    tapNext();
    tapNext();
    advance(600ms);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(findFrame("frostingbag_notpressed"));
}

TEST_F(CupcakeTest, TheBagStaysInHandAndPaintsOnAfterTheHundredthStamp) {
    const auto cupcake = newCupcake();
    cupcake->frostingColor = {1, 0, 0};
    auto& step = play<Step12>(cupcake, complete);
    advance(600ms);
    touchDown(findFrame("frostingbag_notpressed")->localToContent());
    for (int i = 0; i < 100; ++i) touchMove({200.0 + i % 2, 150});
    ASSERT_TRUE(step.starParticleShot);
    advance(3s);                   // for the stars to fade
    const Point beside{100, 225};  // where the nozzle comes with the finger at (140, 150)
    const Pixel before = colorAt(beside);
    for (int i = 0; i < 4; ++i) touchMove({140.0 + i % 2, 150});
    advance(600ms);
    // The last move ends at x = 141, and the bag rides 20 points to the right of the finger.
    EXPECT_NEAR(findFrame("frostingbag_notpressed")->localToContent().x, 161, 1) << "in hand";
    const Pixel after = colorAt(beside);
    // The spot has a colour of its own, so what counts is how much its red has gained over its
    // green.
    EXPECT_GT(after.r - after.g, before.r - before.g + 50) << "and painting";
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kSFXFillIcing));
    touchUp({141, 150});
    advance(600ms);
    EXPECT_GT(findFrame("frostingbag_notpressed")->localToContent().x, 250) << "home once let go";
}

TEST_F(CupcakeTest, NextTappedWhileItFadesInLeavesTheStarsDone) {
    auto& step = play<Step12>(newCupcake(), complete);
    advance(600ms);
    touchDown(findFrame("frostingbag_notpressed")->localToContent());
    for (int i = 0; i < 100; ++i) touchMove({200.0 + i % 2, 150});
    touchUp({200, 150});
    advance(1700ms);
    ASSERT_TRUE(step.starParticleShot);
    tapNext();
    // Next cuts the stars short at once, without waiting for them to fade.
    EXPECT_FALSE(step.starParticleShot);
    advance(600ms);
    EXPECT_EQ(completions, 1);
}

TEST_F(CupcakeTest, TheOutlineIsConvexAndScales) {
    EXPECT_THAT(IcingsShapes::physicsData(0.5).get("_cupcake").at(6).shape,
                ElementsAre(Point{-88.75, -139.25}, Point{-119.75, -65.25}, Point{-119, -95.5}));
    const auto record = IcingsShapes::physicsData();
    std::vector<Point> corners;
    for (const BodyPart& part : record.get("_cupcake")) {
        const auto& polygon = part.shape;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point in = polygon[(i + 1) % polygon.size()] - polygon[i];
            const Point out = polygon[(i + 2) % polygon.size()] - polygon[i];
            // The cross product of the ways from one corner to the next two is positive when they
            // turn in the wanted direction; if that holds at each corner, the polygon is convex.
            // For the triangle above, in is (-31, 74) and out is (-30.25, 43.75), which gives
            // -1356.25 + 2238.5 = 882.25.
            EXPECT_GT(in.x * out.y - in.y * out.x, 0);
            corners.push_back(polygon[i]);
        }
    }
    EXPECT_EQ(corners.size(), 33u);
    EXPECT_EQ(Bounds::of(corners), (Bounds{-304, -404.5, 305, -11}));
    EXPECT_EQ(record.getFixtureId("_cupcake", 8), "");
    // An index past the end must throw, and not return an empty id as a valid part may.
    EXPECT_THROW(record.getFixtureId("_cupcake", 9), Error);
    EXPECT_THROW(record.get("_waffle"), Error);
}

}  // namespace
}  // namespace mellotop

/*
 * Checks the area, edges, fills and touch regions of shapes by measuring the light on the screen.
 * Shapes are white unless a test colours them, so the sum of the green channel over black gives
 * the area covered, and single probes show where strokes, gradients and repeated frames fall.
 * Expected values come from plain geometry, worked out for a content area of 320 by 480 points.
 */
#include <numbers>

#include "RenderTest.hpp"

namespace engine {
namespace {

using ShapeTest = RenderTest;

// Counts each pixel by its share of full green, so soft edges add their fraction, and turns pixels
// into square points. It holds for white or green shapes on black.
double litArea(const Bitmap& screen) {
    double total = 0;
    for (const Pixel pixel : screen.pixels) total += pixel.g / 255.0;
    return total / std::pow(viewport().pixelsPerPoint(), 2);
}

TEST_F(ShapeTest, EachCoversItsTrueAreaOnceWithSoftEdges) {
    // A triangle of 5000 with a notch of 2000 cut from its top, leaving 3000. It is tried in both
    // orders of its points, as either may be given.
    const std::vector<Point> arrow{{0, 0}, {50, 40}, {100, 0}, {50, 100}};
    // A radius too large is cut to half the height: 99 becomes 10, and 100 by 20 loses (4 - π) ·
    // 100. The line has two parts of length 100 and a width of 1.
    const std::vector<std::pair<Ref<Shape>, double>> cases{
        {newCircle({160, 240}, 50), std::numbers::pi * 2500},
        {newRoundedRect({160, 240}, {100, 60}, 20), 6000 - (4 - std::numbers::pi) * 400},
        {newRoundedRect({160, 240}, {100, 20}, 99), 1600 + std::numbers::pi * 100},
        {newPolygon({160, 240}, arrow), 3000},
        {newPolygon({160, 240}, {arrow.rbegin(), arrow.rend()}), 3000},
        {newLine({{100, 100}, {160, 180}, {220, 100}}), 200},
    };
    for (const auto& [shape, area] : cases) shape->isVisible = false;
    for (const auto& [shape, area] : cases) {
        // Half transparent, so that triangles which overlap would add to the sum.
        shape->alpha = 0.5;
        shape->isVisible = true;
        const Bitmap screen = screenshot();
        EXPECT_NEAR(litArea(screen), area / 2, area / 100);
        // Full cover at half alpha gives about 127, so values between 20 and 100 are pixels only
        // partly covered.
        EXPECT_GT(std::ranges::count_if(screen.pixels, [](Pixel p) { return p.g > 20 && p.g < 100; }), 20) << area;
        shape->isVisible = false;
    }
}

TEST_F(ShapeTest, OnlyTheInsideOfACircleOrPolygonTakesTouches) {
    std::vector<double> taps;
    const auto group = newGroup();
    group->insert(newCircle({50, 50}, 50));
    group->insert(newPolygon({200, 50}, {{0, 0}, {50, 40}, {100, 0}, {50, 100}}));
    group->addEventListener<TapEvent>(*this, [&](const TapEvent& event) { taps.push_back(event.x); });
    // The first and third taps fall within a shape's bounds but outside its outline: 5, 5 is about
    // 64 from the centre of a circle of radius 50, and 200, 20 lies in the notch above 200, 40.
    for (const Point at : {Point{5, 5}, {20, 20}, {200, 20}, {201, 60}}) tap(at);
    EXPECT_THAT(taps, testing::ElementsAre(20, 201));
}

TEST_F(ShapeTest, ARectangleGrowsFromNothingWithItsStrokeUnstretched) {
    const auto bar = box({100, 100, 100, 140}, red);
    bar->anchorX = 0;
    bar->strokeWidth = 4;
    bar->strokeColor = blue;
    // Draws the bar once at zero width, so that the change below starts from a shape already on
    // the screen.
    screenshot();
    bar->setWidth(100);

    const Bitmap screen = screenshot();
    // The bar now runs from 100 to 200, and its stroke still reaches 2 to each side of both ends.
    for (const auto& [x, color] :
         {std::pair{97.0, black}, {99, blue}, {103, red}, {197, red}, {201, blue}, {203, black}}) {
        EXPECT_THAT(colorAt(screen, {x, 120}), isColor(color)) << x;
    }
}

TEST_F(ShapeTest, RectanglesThatTouchShowNoSeam) {
    // Steps of 10.3 put the shared edges between pixels, where two softened edges would let some
    // black through. The last box ends beyond 320, so the whole width is covered.
    for (double x = -1; x < 320; x += 10.3) box({x, 0, x + 10.3, 480}, white);
    EXPECT_DOUBLE_EQ(litArea(screenshot()), 320 * 480);
}

TEST_F(ShapeTest, GradientRunsInItsDirection) {
    using enum Gradient::Direction;
    const auto rect = box({0, 0, 200, 200}, green);
    for (const auto& [direction, quarterWay] :
         {std::pair{down, Point{100, 50}}, {up, {100, 150}}, {right, {50, 100}}, {left, {150, 100}}}) {
        rect->setGradient({red, blue, direction});
        // A quarter of the way from red to blue, measured along the direction: going up, y = 150
        // is 50 from the start.
        EXPECT_THAT(colorAt(quarterWay), isColor({0.75, 0, 0.25}));
    }
}

TEST_F(ShapeTest, AFrameRepeatsMovesAndMirrorsWithoutItsNeighboursBleedingIn) {
    const auto rect = box({0, 0, 320, 40}, white);
    ImageFill& fill = rect->fill.emplace(*stripes(), 2, repeating);
    // Makes one copy 40 points wide, 20 green and 20 white. Offsets count in copies, so 0.5 swaps
    // the colours and -1 leaves a repeating pattern where it was.
    fill.scaleX = 40.0 / 320;
    fill.x = 0.5;
    const auto stripesSeen = [] {
        const Bitmap screen = screenshot();
        std::string seen;
        for (double x = 130; x < 240; x += 20) seen += colorAt(screen, {x, 20}).r > 128 ? 'w' : 'g';
        // Green and white both have full green, the neighbouring red and blue none, so bleeding at
        // any edge would lower the value.
        for (double x = 0; x < 320; x += 0.5) EXPECT_EQ(colorAt(screen, {x, 20}).g, 255) << x;
        return seen;
    };

    EXPECT_EQ(stripesSeen(), "gwgwgw");
    fill.x = -1;
    EXPECT_EQ(stripesSeen(), "wgwgwg");
    fill.wrap.x = TextureWrap::mirroredRepeat;
    EXPECT_EQ(stripesSeen(), "wwggww");
    // With the offset still at -1 the one copy lies from 180 to 220, and its edge colours run on
    // to either side.
    fill.wrap.x = TextureWrap::clampToEdge;
    EXPECT_EQ(stripesSeen(), "ggggww");
}

TEST_F(ShapeTest, StampsWhoseOffsetFollowsTheirPositionShowOneFixedPicture) {
    writeResource("quarters.png", pngOf({100, 100}, [](int x, int y) { return x < 50 ? red : y < 50 ? green : blue; }));
    const auto group = newGroup();
    group->setPosition({160, 240});
    for (const Point at : {Point{-10, -10}, {30, 20}}) {
        ImageFill& fill = group->emplace<Circle>(at, 40)->fill.emplace("quarters.png");
        // Spreads the picture over 200 points on a circle 80 across. Shifting it by the circle's
        // own position over 200 cancels that position, so both circles show parts of one picture
        // centred on the group, at 160, 240.
        fill.scaleX = fill.scaleY = 200.0 / 80;
        fill.x = at.x / 200;
        fill.y = at.y / 200;
    }

    const Bitmap screen = screenshot();
    for (const auto& [at, color] :
         {std::pair{Point{156, 210}, red}, {{164, 210}, green}, {{200, 236}, green}, {{200, 244}, blue}}) {
        EXPECT_THAT(colorAt(screen, at), isColor(color));
    }
}

TEST_F(ShapeTest, BlendModes) {
    box({0, 0, 20, 20}, {0.5, 0.5, 0});
    const auto top = box({0, 0, 20, 20}, {0.5, 0, 1});
    // Screen, for example, gives 1 - (1 - 0.5) · (1 - 0.5) = 0.75 for red.
    for (const auto& [mode, result] : {std::pair{BlendMode::normal, Color{0.5, 0, 1}},
                                       {BlendMode::add, {1, 0.5, 1}},
                                       {BlendMode::multiply, {0.25, 0, 0}},
                                       {BlendMode::screen, {0.75, 0.5, 1}},
                                       {BlendMode::erase, black}}) {
        top->blendMode = mode;
        EXPECT_THAT(colorAt({10, 10}), isColor(result));
    }
}

}  // namespace
}  // namespace engine

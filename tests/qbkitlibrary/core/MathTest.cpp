/*
 * Pins the mathematical helpers with values that can be worked out by hand, choosing points on
 * edges, zero lengths, empty lists and the ends of ranges, where results are easiest to change by
 * accident. Geometry comes first, followed by bits, rounding, random draws, physics bodies and
 * easings. Random results are checked by range or by frequency over many draws, and results of
 * floating-point formulas mostly within a small tolerance.
 */
#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/math/Bits.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"
#include "qbkitlibrary/core/math/PlaneGeometry.hpp"
#include "qbkitlibrary/core/math/QBEasing.hpp"
#include "qbkitlibrary/core/math/QBGeometryAndPhysics.hpp"
#include "qbkitlibrary/core/math/QBNormalizer.hpp"
#include "qbkitlibrary/core/math/RandomDraws.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using std::numbers::pi;
using testing::ElementsAre;

using MathTest = LibraryTest;

TEST_F(MathTest, EdgesBelongToPolygonsButNotToCircles) {
    for (const auto& [point, isInside] :
         {std::pair{Point{0, 0}, true}, {{2, 2}, true}, {{1, 1}, true}, {{3, 3}, false}, {{-1, 1}, false}}) {
        EXPECT_EQ(pPointInTriangle(point, {0, 0}, {4, 0}, {0, 4}), isInside);
        // The same corners in the opposite winding must give the same result, including for the
        // corner (0, 0) and for (2, 2) on the long side.
        EXPECT_EQ(pPointInTriangle(point, {0, 0}, {0, 4}, {4, 0}), isInside);
    }
    // A triangle without area holds no point, not even its own corner.
    EXPECT_FALSE(pPointInTriangle({1, 1}, {0, 0}, {1, 1}, {2, 2}));
    EXPECT_TRUE(pPointInRect({1, 3}, {0, 0}, {4, 0}, {4, 4}, {0, 4}));
    EXPECT_FALSE(pPointInRect({5, 3}, {0, 0}, {4, 0}, {4, 4}, {0, 4}));
    // The offset (3, 4) has length 5, exactly the radius, and counts as outside. Rectangles
    // differ: sharing just the edge x = 1 is enough for them to intersect.
    EXPECT_FALSE(pPointInCircle({4, 5}, {1, 1}, 5));
    EXPECT_TRUE(pPointInCircle({4, 4.9}, {1, 1}, 5));
    EXPECT_TRUE(rectIntersectsRect({0, 0, 1, 1}, {1, 0, 2, 1}));
}

TEST_F(MathTest, DistancesAreMeasuredToOutlines) {
    // The position along the line isn't limited: 8 is twice the length of 4. The segment version
    // stops at the end point instead.
    EXPECT_EQ(closestPointOnLineU({8, 3}, {0, 0}, {4, 0}), 2);
    EXPECT_EQ(closestPointOnLineSegment({8, 3}, {0, 0}, {4, 0}), (Point{4, 0}));
    // Both ends coincide, so there is no length to divide by and the distance is the one to that
    // point.
    EXPECT_EQ(distanceToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    // The first and last points lie outside and the other two inside, each 1 from the nearest
    // side. An inner point doesn't give 0.
    for (const Point point : {Point{-1, 5}, {9, 5}, {5, 1}, {5, 11}}) {
        EXPECT_DOUBLE_EQ(distanceToRect(point, {0, 0, 10, 10}), 1);
    }

    const auto group = newGroup();
    group->setScale(2);
    const auto box = group->emplace<TouchArea>(Bounds::around({}, {10, 20}));
    box->setPosition({10, 10});
    // The group's scale applies to position and size alike: x runs from 2 * (10 - 5) to 2 * (10 +
    // 5), y from 2 * (10 - 10) to 2 * (10 + 10).
    EXPECT_EQ(getObjectRect(*box), (Bounds{10, 0, 30, 40}));

    Point vector{3, 4};
    // Both calls change the vector in place. A quarter turn makes (3, 4) into (-4, 3), and
    // dividing by 5 gives (-0.8, 0.6).
    normalizeVector(rotateVector(vector, 90 * kDegreesToRadians));
    EXPECT_NEAR(distanceBetweenTwoPoints(vector, {-0.8, 0.6}), 0, 1e-9);
}

TEST_F(MathTest, SmallNumberHelpers) {
    EXPECT_EQ(fitProportion(320, 480, 640, 480), 0.5);
    EXPECT_EQ(fillProportion(320, 480, 640, 480), 1);
    EXPECT_EQ(fitProportion(320, 480, 80, 240), 2);
    EXPECT_EQ(minElement(std::vector{30000.0, 20000.0}), 20000);
    // An empty list gives 10000. This is no upper limit, as the line above returns 20000.
    EXPECT_EQ(minElement({}), 10000);
    // The result is strictly greater than the argument, so 13 gives 17. From 113 on there is no
    // answer, nor is there one for a negative number.
    EXPECT_THAT((std::vector{nextPrime(0), nextPrime(13), nextPrime(112), nextPrime(113), nextPrime(-1)}),
                ElementsAre(2, 17, 113, std::nullopt, std::nullopt));
}

TEST_F(MathTest, BitsCountFromOne) {
    EXPECT_EQ(bitMask(true, false, true), 5u);
    // 5 is 101 in binary, with position 1 the lowest bit. The last case compares bit 2, which is
    // 0, with false: they agree, so the bit is set and 5 becomes 7.
    EXPECT_THAT((std::vector{setBit(5, 2, true), andBit(5, 3, false), orBit(5, 4, true), xorBit(5, 1, true),
                             xandBit(5, 2, false)}),
                ElementsAre(7, 1, 13, 4, 7));
    EXPECT_THAT(bitRange(6, 3), ElementsAre(std::pair(1, false), std::pair(2, true), std::pair(3, true)));
    EXPECT_THROW(bitRange(6, 4, 2), Error);
    EXPECT_THROW(getBit(6, 65), Error);
}

TEST_F(MathTest, NumbersMoveOntoTheirLadder) {
    using namespace QBNormalizer;
    // Values move up to the next step, but 1000 is the top, so 1500 comes down to it. With 10 as
    // the second argument 21 goes to 30 instead of 25.
    EXPECT_THAT((std::vector{normalizeCeil(0), normalizeCeil(20), normalizeCeil(21), normalizeCeil(1500),
                             normalizeCeil(21, 10)}),
                ElementsAre(1, 20, 25, 1000, 30));
    EXPECT_THAT((std::vector{normalizeFloor(0.5), normalizeFloor(24), normalizeFloor(25), normalizeFloor(5000)}),
                ElementsAre(0, 20, 25, 1000));

    using Bucket = std::variant<int, std::string>;
    // Counts below 20 stay exact integers; from there on they become a text naming the step
    // reached, so 27 reads "25+".
    for (const auto& [count, bucket] : std::map<int, Bucket>{{19, 19}, {20, "20+"}, {27, "25+"}, {150, "100+"}}) {
        EXPECT_EQ(QBScoreNormalizer::normalizePlayCount(count), bucket);
    }
    provide<ConfigQBScore>(ConfigQBScore{100});
    // In units of 100 the score is 21.01, which rises to the step 25 and so to 2500.
    EXPECT_EQ(QBScoreNormalizer::normalize(2101), 2500);
}

TEST_F(MathTest, DrawsFollowTheirWeightsAndRanges) {
    const std::vector<Weighted<char>> weights{{'x', 0}, {'a', 1}, {'b', 3}};
    std::map<char, int> counts;
    for (int draw = 0; draw < 2000; ++draw) {
        ++counts[drawNumberFromDistribution(weights).value()];
        EXPECT_NEAR(normalRandom(10, 20), 15, 3);
        // The quarter turn puts the half axis of 4 along y and that of 2 along x, hence the
        // swapped divisors.
        const Point point = drawPointOnElipsis(4, 2, 0, 2 * pi, pi / 2);
        EXPECT_NEAR(std::hypot(point.x / 2, point.y / 4), 1, 1e-9);
    }
    EXPECT_EQ(counts['x'], 0);
    // Three quarters of 2000 draws are 1500, with a standard deviation of about 19, so 80 leaves
    // room for chance.
    EXPECT_NEAR(counts['b'], 1500, 80);
    EXPECT_FALSE(drawNumberFromDistribution<char>({{'x', 0}}));
}

TEST_F(MathTest, TheClockSeedsWithItsDigitsReversed) {
    wallTime += 123ms;
    setRandomSeed();
    const double draw = randomSource().fraction();
    // Read backwards, this is 4110400123: the clock's last ten digits in milliseconds, ending in
    // the 123 added above.
    setRandomSeed(3210040114);
    EXPECT_EQ(randomSource().fraction(), draw);
}

TEST_F(MathTest, BodiesScaleKeepingTheirWindingAndTakeAGivenMass) {
    using namespace QBGeometryAndPhysics;
    const Parts body{{.shape = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .density = 2}, {.radius = 2}};
    // The factors are for x, y and the radius. A negative x mirrors the square and would turn its
    // winding round, so the corners come out in reverse order. The radius becomes 1 despite the
    // minus sign, giving the area 2 + pi.
    const Parts changed = translateBody(1, 0, scaleBodyDimensions(-2, 1, -0.5, body));
    EXPECT_EQ(changed[0].shape, (Outline{{1, 1}, {-1, 1}, {-1, 0}, {1, 0}}));
    EXPECT_DOUBLE_EQ(getBodyArea(changed), 2 + pi);
    EXPECT_DOUBLE_EQ(getBodyMass(body), 2 + 4 * pi);
    // The wanted mass is half the present 2 + 4 * pi, so each density is halved, the circle's from
    // 1 to 0.5. A body of mass 0 has no such factor, and the next line expects an error.
    EXPECT_DOUBLE_EQ(setBodyMass(1 + 2 * pi, body)[1].density, 0.5);
    EXPECT_THROW(setBodyMass(1, scaleBodyDensity(0, body)), Error);
    EXPECT_EQ(setCollisionFilterForShapes({.maskBits = 4}, body)[1].filter.maskBits, 4);
}

TEST_F(MathTest, EasingCombinatorsGiveTheirShapes) {
    using namespace QBEasing;
    const Function line = EasingFunction(Easing::linear);
    const Function square = EasingFunction(Easing::inQuad);
    // The 1D form takes the duration 8, start 10 and change 48 when it is built, so this adapter
    // drops those arguments to fit the table.
    const auto fixedChop = [chop = chopEasing1D(square, 0.5, 1, 8, 10, 48)](double time, double maxTime, double,
                                                                            double) { return chop(time, maxTime); };

    // At each quarter of a move from 10 to 58.
    const std::vector<std::pair<Function, std::vector<double>>> cases{
        {continuousLoop, {10, 34, 58, 34, 10}},
        {loopEasing(square), {10, 22, 58, 22, 10}},
        {zigZagEasings(line, square), {10, 34, 58, 22, 10}},
        {bezier1D(std::vector{0.0, 0.0, 1.0}), {10, 13, 22, 37, 58}},
        {bezier1D(std::vector{0.0, 1.0, 1.0}), {10, 31, 46, 55, 58}},
        {bezier1D(std::vector{0.5}), {34, 34, 34, 34, 34}},
        {phaseEasing(line, -2), {46, 10, 22, 34, 46}},
        {phaseFracEasing(line, 1), {10, 22, 34, 46, 10}},
        {reverseEasing(square), {58, 37, 22, 13, 10}},
        {mirrorEasing(square), {58, 55, 46, 31, 10}},
        {chopEasing(square, 0.5, 1), {10, 19, 30, 43, 58}},
        {fixedChop, {10, 19, 30, 43, 58}},
        {chopEasing(continuousLoop, 0.25, 0.75), {34, 34, 34, 34, 34}},
        {concatEasingsFrac(line, square), {10, 34, 58, 22, 58}},
        {concatEasingsFrac(constant(7), constantFrom, 0.25), {7, 7, 10, 10, 10}},
    };
    // Worked example for the chopped square: the half from 0.5 to 1 is stretched to the full move,
    // so a quarter of the way it reads 0.625 squared, 0.390625. Less 0.25 and divided by 0.75 that
    // is 0.1875, and 10 + 48 * 0.1875 = 19. Where the cut piece starts and ends on the same value,
    // as with the chopped loop, there is nothing to divide by and the start value 34 is held. At a
    // seam the first easing still counts, so the join at 0.25 gives 7 at time 2.
    for (const auto& [easing, expected] : cases) {
        std::vector<double> values;
        for (const double time : {0, 2, 4, 6, 8}) values.push_back(easing(time, 8, 10, 48));
        EXPECT_THAT(values, testing::Pointwise(testing::DoubleNear(1e-9), expected));
    }
}

}  // namespace
}  // namespace qb

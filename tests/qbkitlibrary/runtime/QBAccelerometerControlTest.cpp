/*
 * Feeds made-up gravity readings to the accelerometer control and checks the screen positions it
 * announces. A reading goes in through the runtime's input, a tick follows, and the listener
 * collects the resulting events for the checks. The numbers fit a content area of 320 by 480,
 * whose centre is (160, 240).
 */
#include "qbkitlibrary/runtime/QBAccelerometerControl.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using enum Orientation;

class QBAccelerometerControlTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        runtime().addEventListener<AccelerometerControlEvent>(*this,
                                                              [this](const auto& event) { heard.push_back(event); });
    }

    // Reads the newest event, so at least one must have arrived by then. Once the control is
    // deactivated the result is merely the previous position.
    Point positionAfter(const AccelerometerEvent& reading) {
        runtime().input().accelerate(reading);
        tick();
        return {heard.back().x, heard.back().y};
    }

    std::vector<AccelerometerControlEvent> heard;
};

TEST_F(QBAccelerometerControlTest, MapsTheAxesForEachSupportedOrientation) {
    QBAccelerometerControl control(
        {.suportedOrientations = {portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp}});
    control.activate();
    // Portrait gives x = 160 + 0.25 * 320 = 240 and y = 240 - 0.125 * 480 = 180. The landscape
    // cases swap the axes. Both face cases expect the landscapeRight result again, whether listed
    // as supported or not, so the order of the cases matters.
    const std::pair<Orientation, Point> cases[] = {{portrait, {240, 180}},      {portraitUpsideDown, {80, 300}},
                                                   {landscapeLeft, {200, 120}}, {landscapeRight, {120, 360}},
                                                   {faceUp, {120, 360}},        {faceDown, {120, 360}}};
    for (const auto& [orientation, expected] : cases) {
        runtime().input().turn(orientation);
        EXPECT_EQ(positionAfter({.xGravity = 0.25, .yGravity = 0.125}), expected);
    }
}

TEST_F(QBAccelerometerControlTest, StartsInTheFirstSupportedOrientationAndClampsAfterTheGain) {
    QBAccelerometerControl control({.yAcceleration = 2, .frequency = 30, .suportedOrientations = {portraitUpsideDown}});
    EXPECT_EQ(runtime().input().accelerometerRate, 30);
    EXPECT_EQ(control.state().x, 160);
    control.activate();
    // The gain turns 0.375 into 0.75, which is clamped to 0.5, so y = 240 + 0.5 * 480 = 480.
    // Instant values get the gain without the clamp: 3 becomes 6.
    EXPECT_EQ(positionAfter({.xGravity = 0.25, .yGravity = 0.375, .zGravity = -1, .yInstant = 3}), (Point{80, 480}));
    EXPECT_EQ(heard.back().yGravity, 0.5);
    EXPECT_EQ(heard.back().yInstant, 6);
    EXPECT_EQ(heard.back().zGravity, -1);

    EXPECT_THROW(QBAccelerometerControl({.suportedOrientations = {}}), Error);
}

TEST_F(QBAccelerometerControlTest, CalibrationLevelsTheLastReadingAndKeepsTheTotals) {
    QBAccelerometerControl control;
    control.activate();
    // The second activation must not add a second listener, or the count of two events at the end
    // would be higher.
    control.activate();
    positionAfter({.xGravity = 0.2, .xInstant = 1});
    control.calibrate();
    // Initializing again keeps the calibration: the same 0.2 tilt now gives the centre. The
    // expected total of 3 equals the instant part alone, without the levelled 0.2.
    control.initialize();
    EXPECT_EQ(positionAfter({.xGravity = 0.2, .xInstant = 3}), (Point{160, 240}));
    EXPECT_EQ(heard.back().xGravityTotal, 3);

    control.deactivate();
    positionAfter({});
    EXPECT_EQ(heard.size(), 2);
}

}  // namespace
}  // namespace qb

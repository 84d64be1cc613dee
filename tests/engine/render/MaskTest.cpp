/*
 * Checks that a mask's brightness scales what its group shows and decides where the group takes
 * touches. SetUp builds one masked group that fills the screen with red, so the red left at a
 * point is the strength of the mask there. Tests then change the mask's placement or nest a second
 * one, and probe both the colour and the touch at a point.
 */
#include "RenderTest.hpp"
#include "engine/display/Mask.hpp"

namespace engine {
namespace {

/// A red screen in a group at 100, 100, whose mask of 80 by 40 has four bands: white, grey, black and transparent.
class MaskTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        const std::array bands{white, Color::gray(0.5), black, transparent};
        // At double resolution 160 by 80 pixels make 80 by 40 points, and each band of 40 pixels
        // is 20 points wide. Around 100, 100 the bands begin at x = 60, 80, 100 and 120, and the
        // mask covers y from 80 to 120.
        writeResource("mask-ipad.png", pngOf({160, 80}, [&](int x, int) { return bands.at(x / 40); }));
        const auto group = newGroup();
        group->insert(box({-500, -500, 500, 500}, red));
        group->setPosition({100, 100});
        group->mask = newMask("mask.png");
        group->addEventListener<TapEvent>(*this, [this](const TapEvent&) { ++taps_; });
        masked = group;
    }

    bool takesTouchAt(Point at) {
        tap(at);
        // Resets the count as it reads it, so one call's taps do not leak into the next.
        return std::exchange(taps_, 0) > 0;
    }

    Weak<Group> masked;

private:
    int taps_ = 0;
};

TEST_F(MaskTest, BrightnessSaysHowMuchShowsAndWhatIsHiddenTakesNoTouches) {
    for (const auto& [at, shown] : {std::pair{Point{70, 100}, 1.0},
                                    {{90, 100}, 0.5},
                                    {{110, 100}, 0},
                                    {{130, 100}, 0},
                                    {{58, 100}, 0},
                                    {{70, 122}, 0}}) {
        EXPECT_THAT(colorAt(at), isColor({shown, 0, 0})) << at.x;
        EXPECT_EQ(takesTouchAt(at), shown > 0) << at.x;
    }
    masked->isHitTestMasked = false;
    EXPECT_TRUE(takesTouchAt({300, 300}));
}

TEST_F(MaskTest, MovesScalesAndTurns) {
    // Scaling works along the mask's own width before the turn. The mask becomes 160 long, stands
    // upright around 100, 200, and has its white band at the top, from y = 120 to 160.
    masked->maskY = 100;
    masked->maskScaleX = 2;
    masked->maskRotation = 90;
    EXPECT_THAT(colorAt({100, 140}), isColor(red));
    EXPECT_THAT(colorAt({70, 100}), isColor(black));
    EXPECT_TRUE(takesTouchAt({100, 140}));

    // With no width left, even the mask's centre shows nothing and takes no touch.
    masked->maskScaleX = 0;
    EXPECT_THAT(colorAt({100, 200}), isColor(black));
    EXPECT_FALSE(takesTouchAt({100, 200}));
}

TEST_F(MaskTest, NestedMasksMultiplyAndLeaveLaterSiblingsAlone) {
    // Children count from 1, so this is the red box. Its mask lies 20 lower than the group's and
    // covers y from 100 to 140: at 90, 110 grey meets grey for 0.5 · 0.5, while 70, 90 is above
    // it.
    const auto inner = masked->childAt(1);
    inner->mask = masked->mask;
    inner->maskY = 20;
    box({200, 200, 220, 220}, green);

    const Bitmap screen = screenshot();
    EXPECT_THAT(colorAt(screen, {90, 110}), isColor({0.25, 0, 0}));
    EXPECT_THAT(colorAt(screen, {70, 90}), isColor(black));
    EXPECT_THAT(colorAt(screen, {210, 210}), isColor(green));
}

}  // namespace
}  // namespace engine

/*
 * Checks bars and scenery by setting values or moving them, advancing a simulated clock, and
 * reading the positions, scales, masks or pixels that result. Callbacks and events add words to
 * the shared log, whose order shows which change finished first and whether an interrupted one
 * reported at all. Blocks of round sizes, often 100 wide, let an image's x be read directly as a
 * filled fraction. The scenery tests look at tiles and children instead, including the errors
 * thrown for unusable parameters.
 */
#include <algorithm>

#include "WidgetTest.hpp"
#include "engine/time/Tween.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/widgets/bars/QBLabeledLifeBar.hpp"
#include "qbkitlibrary/widgets/bars/QBLevelIndicator.hpp"
#include "qbkitlibrary/widgets/bars/QBLoadingBar.hpp"
#include "qbkitlibrary/widgets/bars/QBPowerBar.hpp"
#include "qbkitlibrary/widgets/scenery/QBMovingBackground.hpp"
#include "qbkitlibrary/widgets/scenery/QBPhysicsGroup.hpp"
#include "support/engine/Pixels.hpp"

namespace qb {
namespace {

class LifeBarTest : public WidgetTest {
protected:
    // Each layer stands for 10, so the bar is full at 30.
    static LifeBarParams threeLayers() {
        return {.fillImages = {block(100, 10), block(100, 10), block(100, 10)}, .barValue = 10};
    }
    static std::vector<double> fractions(const QBLifeBar& bar) {
        std::vector<double> shown;
        // A fill slides in from the left: x is -100 when empty and 0 when full, so -50 reads as
        // 0.5. This holds only for images 100 wide that move by sliding.
        for (const auto& image : bar.fillImages()) shown.push_back(1 + image->x / 100);
        return shown;
    }
};

TEST_F(LifeBarTest, SpreadsAValueOverItsLayers) {
    const auto bar = make<QBLifeBar>(threeLayers());
    // 25 splits into 10, 10 and 5, giving 1, 1 and 0.5. Values beyond either end are clamped to
    // full or empty.
    const std::pair<double, std::vector<double>> cases[] = {
        {25, {1, 1, 0.5}}, {20, {1, 1, 0}}, {1e30, {1, 1, 1}}, {-5, {0, 0, 0}}, {5, {0.5, 0, 0}}};
    for (const auto& [value, shown] : cases) {
        bar->setValue(value, false, logs("done"));
        EXPECT_EQ(fractions(*bar), shown) << value;
        // Without animation the callback has already run, once, although no time has passed.
        EXPECT_THAT(takeLog(), ElementsAre("done"));
    }
    // With no barValue given, the initial 5 fills nothing.
    EXPECT_THAT(fractions(*make<QBLifeBar>(LifeBarParams{.fillImages = {block(100, 10)}, .initialValue = 5})),
                ElementsAre(0));
}

TEST_F(LifeBarTest, WalksLayerByLayerAndAnInterruptedWalkNeverCompletes) {
    const auto between = testing::AllOf(testing::Gt(0), testing::Lt(1));
    const auto bar = make<QBLifeBar>(threeLayers());
    bar->setValue(25, true, logs("risen"));
    advance(150ms);
    // The second layer moves only after the first is full, and the third waits in turn.
    EXPECT_THAT(fractions(*bar), ElementsAre(1, between, 0));
    bar->setValue(5, true, logs("fallen"));
    advance(300ms);
    EXPECT_THAT(fractions(*bar), ElementsAre(0.5, 0, 0));
    // Setting 5 replaced the walk to 25, so that walk's callback is dropped rather than run late.
    EXPECT_THAT(log, ElementsAre("fallen"));
}

TEST_F(LifeBarTest, EveryKindReachesItsGoalEvenWithoutASpeed) {
    using enum LifeBarAnimation;
    const auto halfFull = [this](LifeBarAnimation kind) {
        auto bar = make<QBLifeBar>(LifeBarParams{.fillImages = {block(100, 10)},
                                                 .barValue = 10,
                                                 .fillScale = {.x = 2},
                                                 .speed = 0,
                                                 .animation = kind,
                                                 .finalAngle = 90});
        // Half of barValue, so each kind below has to stop midway. A speed of 0 must neither stall
        // the change nor divide by zero.
        bar->setValue(5, true);
        advance(220ms);
        return bar;
    };
    // The fill is 200 wide once scaled by 2, so a half-full mask is shifted by 200 * (0.5 - 1) =
    // -100.
    EXPECT_EQ(halfFull(kLifeBarAnimationMoveMask)->fillGroup().maskX, -100);
    EXPECT_EQ(halfFull(kLifeBarAnimationScaleMask)->fillGroup().maskScaleX, 0.5);
    // The width is 100 * 2 * 0.5 = 100, while the height keeps its 10.
    EXPECT_EQ(halfFull(kLifeBarAnimationScaleFill)->fillImages()[0]->contentBounds().size(), (Size{100, 10}));
    // Half of the final angle of 90.
    EXPECT_EQ(halfFull(kLifeBarAnimationRotate)->fillImages()[0]->rotation, 45);
}

TEST_F(LifeBarTest, TheDefaultMaskHidesWhatHasNotSlidIn) {
    constexpr Color red{1, 0, 0};
    constexpr Color blue{0, 0, 1};
    make<QBLifeBar>(LifeBarParams{.backgroundImage = block(320, 20, blue),
                                  .fillImages = {block(120, 12, red)},
                                  .initialValue = 5,
                                  .barValue = 10,
                                  .x = 160,
                                  .y = 100});
    const Bitmap picture = screenshot();
    // The full fill would span 100 to 220, and at half it has slid 60 left, to 40 to 160. The mask
    // cuts off what lies left of 100, so 80 shows the background, 130 the fill, and 190 the
    // background again beyond the fill's end.
    EXPECT_THAT(colorAt(picture, {80, 100}), isColor(blue));
    EXPECT_THAT(colorAt(picture, {130, 100}), isColor(red));
    EXPECT_THAT(colorAt(picture, {190, 100}), isColor(blue));
}

TEST_F(LifeBarTest, TheLabelCountsAlongAndPausesWithTheBar) {
    LifeBarParams params = threeLayers();
    params.totalValue = 30;
    const auto bar = make<QBLabeledLifeBar>(params, LifeBarLabelParams{.totalLabelFormat = "%d%%"});
    bar->setValue(30, true);
    bar->pause();
    advance(1s);
    // The label rests at 3, a tenth of the way, for the whole paused second. The doubled percent
    // sign in the format prints as a single one after the total.
    EXPECT_EQ(bar->label().text(), "3/30%");
    bar->resume();
    advance(200ms);
    EXPECT_EQ(bar->label().text(), "30/30%");
}

using LoadingBarTest = WidgetTest;

TEST_F(LoadingBarTest, ShowsAValueAsAFractionOfItsRange) {
    struct Case {
        double min, max, value, fraction;
    };
    // The fraction is the distance from min divided by the length of the range, both without sign.
    // It isn't clamped: 150 of 100 gives 1.5, -50 gives 0.5, and 25 on a range from 100 down to 0
    // gives 75 / 100. An empty range gives 0 instead of dividing by zero.
    for (const auto [min, max, value, fraction] : std::initializer_list<Case>{{0, 100, 50, 0.5},
                                                                              {0, 100, 150, 1.5},
                                                                              {0, 100, -50, 0.5},
                                                                              {100, 0, 25, 0.75},
                                                                              {100, 0, 150, 0.5},
                                                                              {7, 7, 9, 0}}) {
        const auto bar = make<QBLoadingBar>(LoadingBarParams{
            .initialValue = value, .minValue = min, .maxValue = max, .fillImages = {{block(100, 10)}}});
        EXPECT_EQ(bar->fillImages()[0].image->x, 100 * fraction - 100) << value;
    }
}

TEST_F(LoadingBarTest, CompletesOnceWhenItsSlowestFillHasArrived) {
    // A registered animation has to call `done` itself, since the bar counts on it to know that
    // this fill has arrived.
    require<LoadingBarAnimations>().animations["fade"] = [](auto&, auto& fill, double fraction, bool,
                                                            const Handler<>& done) {
        fill.image->alpha = fraction;
        done();
    };
    // The second fill is the slowest and arrives between 400 and 550 ms, so it alone decides when
    // the bar completes. A fill with an unknown animation name neither throws nor holds up the
    // callback.
    const auto bar =
        make<QBLoadingBar>(LoadingBarParams{.fillImages = {{block(100, 10), 1},
                                                           {block(100, 10), 0.1, kLoadingBarAnimationScale},
                                                           {block(100, 10), 0, "fade"},
                                                           {block(100, 10), 0, "unknown"}}});
    bar->setValue(50, true, logs("done"));
    advance(400ms);
    EXPECT_THAT(log, IsEmpty());
    advance(150ms);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_NEAR(bar->fillImages()[1].image->xScale, 0.5, 0.001);
    EXPECT_EQ(bar->fillImages()[2].image->alpha, 0.5);
}

TEST_F(LoadingBarTest, AChangeUnderWayRunsOnToItsEndBesideALaterOne) {
    const auto bar = make<QBLoadingBar>(LoadingBarParams{.fillImages = {{block(100, 10), 0.1}}});
    bar->setValue(100, true, logs("full"));
    advance(100ms);
    bar->setValue(20);
    bar->setValue(30, true, logs("thirty"));
    advance(1s);
    // The first change is still running when 20 and 30 are set. It finishes last, so the bar ends
    // full rather than at 30.
    EXPECT_EQ(bar->fillImages()[0].image->x, 0);
    EXPECT_THAT(takeLog(), ElementsAre("thirty", "full"));

    bar->setValue(50, true, logs("half"));
    // Unlike a new value, stop() does end a running change, and its callback is lost.
    bar->stop();
    advance(1s);
    EXPECT_THAT(log, IsEmpty());
}

using LevelIndicatorTest = WidgetTest;

TEST_F(LevelIndicatorTest, SpreadsItsMarkersAndFillsThemFromTheFirst) {
    const auto indicator = QBLevelIndicator::newDiscreteIndicator(
        {.levels = std::vector(4, LevelMarkerImages{block(5, 5), block(5, 5)}), .offset = {.y = 2, .width = 90}});
    // Four markers have three gaps, so a width of 90 puts them 30 apart. The y offset adds up from
    // marker to marker, 3 * 2 = 6 for the last.
    EXPECT_THAT(indicator->markers()[3]->position(), isNearPoint(90, 6));
    // Levels above the number of markers fill them all, and negative ones fill none.
    for (const auto& [level, expected] : {std::pair{2, "##.."}, {7, "####"}, {-1, "...."}}) {
        indicator->setLevel(level);
        std::string shown;
        for (const auto& marker : indicator->markers()) shown += marker->isFull() ? '#' : '.';
        EXPECT_EQ(shown, expected);
    }
}

// Logs each power bar event as its phase and its value rounded to a whole number.
class PowerBarTest : public WidgetTest {
protected:
    Ref<QBPowerBar> newBar(double height = 200) {
        runtime().addEventListener<PowerBarEvent>(*this, [this](const PowerBarEvent& event) {
            // Indexed by the numeric value of the phase, so the words must stay in the order of
            // the enumerators.
            const std::array phases{"start", "pause", "resume", "stop"};
            log.push_back(fmt::format("{} {:.0f}", phases[static_cast<std::size_t>(event.phase)], event.value));
        });
        return make<QBPowerBar>(PowerBarParams{block(10, height), block(10, 10)});
    }
};

TEST_F(PowerBarTest, SweepsItsLegsAndEndsAtAChosenValue) {
    const auto bar = newBar();
    bar->start();
    advance(400ms);
    bar->pause();
    advance(1s);
    bar->resume();
    // Reaching 50 in 400 ms makes a leg 800 ms long. The sweep has now run 7900 ms without the
    // paused second, and it stops before 8200, which fits ten legs of 800 ms ending back at 0.
    advance(7500ms);
    EXPECT_THAT(takeLog(), ElementsAre("start 0", "pause 50", "resume 50"));
    advance(300ms);
    EXPECT_THAT(takeLog(), ElementsAre("stop 0"));

    // A leg up, a leg down and 320 ms up to 40 take 1920 ms, which fits in the 2000 ms advanced
    // here.
    bar->startWithValue(40, 2);
    advance(800ms);
    EXPECT_NEAR(bar->getValue(), 100, 3);
    advance(1200ms);
    bar->start(bar->animationTimes);
    // The stop at 40 is announced twice before the next sweep, which sets out from 40 and not from
    // 0.
    EXPECT_THAT(log, ElementsAre("start 0", "stop 40", "stop 40", "start 40"));
}

TEST_F(PowerBarTest, ANewSweepRunsBesideOneUnderWayUntilEitherStops) {
    const auto bar = newBar();
    bar->startWithValue(75);
    advance(100ms);
    bar->start();
    advance(1s);
    // The second start neither stops the first sweep nor waits for it. One stop then ends both, as
    // ten more seconds add no event.
    EXPECT_THAT(log, ElementsAre("start 0", testing::StartsWith("start "), testing::StartsWith("stop ")));
    advance(10s);
    EXPECT_EQ(log.size(), 3);
}

TEST_F(PowerBarTest, ComesToAnEndWithoutLengthOrSpeed) {
    // With no length and no speed a leg has no usable duration, yet the sweep must still finish
    // and report its stop.
    const auto bar = newBar(0);
    bar->speed = 0;
    bar->start();
    advance(3s);
    EXPECT_THAT(log, ElementsAre("start 0", "stop 0"));
}

class MovingBackgroundTest : public WidgetTest {
protected:
    // Samples points 5 apart along the screen's middle line and asks whether some tile contains
    // each. Gaps narrower than 5, or away from that line, can go unnoticed.
    static bool coversScreen(const Group& background, Axis axis) {
        const double length = along(axis, screen().size());
        const auto tiles = background.children();
        for (double place = 5; place < length - 4; place += 5) {
            const Point point = screen().center() + stepAlong(axis, place - length / 2);
            if (std::ranges::none_of(tiles, [&](auto& tile) { return tile->contentBounds().contains(point); })) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(MovingBackgroundTest, KeepsTheScreenCoveredWithFewTilesInEveryDirectionAndThroughAStandstill) {
    for (const Point sense : {Point{0, 1}, Point{0, -5}, Point{1, 0}, Point{-1, 0}}) {
        const auto background =
            make<QBMovingBackground>(MovingBackgroundParams{{{block(100, 100)}, {block(120, 120)}}, sense, 4});
        const auto first = background->childAt(1);
        const Point start = first->position();
        // The first 100 by 100 tile touches the far edge whichever way the background moves: 480 -
        // 50 = 430 down the screen, or 320 - 50 = 270 across it.
        EXPECT_EQ(start, (sense.x == 0 ? Point{160, 430} : Point{270, 240}));
        background->moveBackground();
        // Only the direction of `sense` counts, not its length: {0, -5} at velocity 4 moves by -4,
        // not by -20.
        EXPECT_EQ(first->position() - start, sense * (4 / std::hypot(sense.x, sense.y)));

        for (const double velocity : {4, 0, -4}) {
            // At velocity 4 this covers 800 units, more than the screen's longer side, so tiles
            // must be replaced along the way. The velocity of -4 then runs the same distance back.
            for (int frame = 0; frame < 200; ++frame) background->moveBackground(velocity);
            EXPECT_TRUE(coversScreen(*background, sense.x == 0 ? Axis::vertical : Axis::horizontal)) << velocity;
            EXPECT_LE(background->numChildren(), 8);
        }
    }
}

TEST_F(MovingBackgroundTest, RefusesWhatCouldNeverFillTheScreen) {
    // In turn: no pictures, a diagonal direction, no direction, a picture without a size, one
    // without height, and one whose offset of -10 cancels its height of 10 so that tiles would
    // never advance.
    const MovingBackgroundParams cases[] = {
        {{}, {0, 1}},
        {{{block(10, 10)}}, {1, 1}},
        {{{block(10, 10)}}, {0, 0}},
        {{{.image = {.name = "no size.png"}}}, {0, 1}},
        {{{block(10, 0)}}, {0, 1}},
        {{{.image = block(10, 10), .offsetY = -10}}, {0, 1}},
    };
    for (const auto& params : cases) EXPECT_THROW(make<QBMovingBackground>(params), Error);
}

TEST_F(MovingBackgroundTest, MakesOneTileAtACallAndFindsAFaultyPictureOnlyWhenItsTileIsMade) {
    const auto background = make<QBMovingBackground>(
        MovingBackgroundParams{{{block(100, 480)}, {block(100, 480)}, {.image = {.name = "no size.png"}}}, {0, 1}, 1});
    // Two tiles of 480 are enough at the start, so the third picture hasn't been looked at and
    // construction succeeds.
    ASSERT_EQ(background->numChildren(), 2);
    const auto first = background->childAt(1);
    first->y = 0;
    // Indexes count from 1 and wrap around the three pictures, so 4 means the first picture and 6
    // the faulty third.
    background->infoToImage(4);
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(background->childAt(2)->position(), (Point{160, 240}));

    const auto faulty = testing::ThrowsMessage<Error>(
        testing::HasSubstr("ERROR: QBMovingBackground - Images info not provided correctly"));
    EXPECT_THAT([&] { background->infoToImage(6); }, faulty);
    EXPECT_THAT(
        [&] {
            // Within three calls the third picture's turn comes, and its error leaves
            // moveBackground() itself.
            for (int call = 0; call < 3; ++call) background->moveBackground();
        },
        faulty);
}

using PhysicsGroupTest = WidgetTest;

TEST_F(PhysicsGroupTest, MovesTheChildrenThatItHoldsAndNeverItself) {
    const auto group = QBPhysicsGroup::newGroup();
    const auto early = group->add(newRect({5, 5}, {2, 2}));
    group->x = 30;
    const auto late = group->add(newRect({5, 5}, {2, 2}));
    group->x = 20;
    EXPECT_EQ(double{group->x}, 20);
    // Assigning x passes the difference on to the children held at that moment. `early` goes from
    // 5 to 35 and back to 25, while `late` joins at 30, sees only the -10 and ends at -5.
    EXPECT_THAT(early->position(), isNearPoint(25, 5));
    EXPECT_THAT(late->localToContent(), isNearPoint(-5, 5));

    tweenTo(*this, group, {.y = 50, .time = 100ms});
    advance(100ms);
    EXPECT_THAT(early->position(), isNearPoint(25, 55));
    // The group reports the position it was given, but its real origin has stayed at zero, even
    // through a tween.
    EXPECT_THAT(group->localToContent(), isNearPoint(0, 0));
}

}  // namespace
}  // namespace qb

/*
 * Checks that tweens move display objects, physics bodies and touch joints as asked, with time
 * under the tests' control. A test starts tweens, moves the clock with advance() or tick(), then
 * compares property values and the labels that note() has left in calls. A label holds the box's x
 * at that moment, so one list proves both the order of callbacks and where the object stood. The
 * later tests go through TransitionControls or GameObject, which hand out ids and keep the
 * engine's tweens apart from the improved ones.
 */
#include "engine/display/TouchArea.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/TouchJoint.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using QBTransitionImproved::from;
using QBTransitionImproved::to;
using testing::ElementsAre;
using testing::IsEmpty;

// Allowed error for values caught on the way; goals are mostly compared exactly, since a finished
// tween must land on them.
constexpr double kRounding = 1e-6;

class TransitionTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        box = make<TouchArea>(Bounds::around({}, {10, 20}));
    }

    /// Notes the label with the box's x at each call.
    std::function<void()> note(const std::string& label) {
        // The box is a weak reference, so a label written after its removal reads -1 instead of
        // touching a dead object.
        return [this, label] { calls.push_back(fmt::format("{} {:.0f}", label, box ? box->x : -1)); };
    }

    // Replaces all five callbacks, so one set by the caller beforehand is lost; onFrac stays as
    // given.
    TransitionParams noting(TransitionParams params) {
        params.onStart = note("start");
        params.onLoop = note("loop");
        params.onStop = note("stop");
        params.onCancel = note("cancel");
        params.onComplete = note("complete");
        return params;
    }

    Weak<DisplayObject> box;
    std::vector<std::string> calls;
};

TEST_F(TransitionTest, WaitsOutItsDelayThenMovesFromWhereTheObjectStoodAtTheStart) {
    const auto handle = to(*this, box, noting({.x = 100, .time = 1000ms, .delay = 300ms}));
    // Too late to be the starting point: to() has already taken x as 0. After 250 of 1000 ms the
    // box is at 100 * 0.25 = 25, where a start at 7 would give 30.25. The 7 shows up just in the
    // onStart label, written before the first move.
    box->x = 7;
    advance(300ms);
    EXPECT_THAT(calls, IsEmpty());
    advance(250ms);
    EXPECT_NEAR(box->x, 25, kRounding);

    // Paused time must not count. 250 ms have run, so 750 remain, and stopping one tick short
    // shows that the handle lives until the frame that completes the tween.
    handle.pause();
    advance(2s);
    handle.resume();
    advance(750ms - tickLength);
    EXPECT_TRUE(handle);
    tick();
    EXPECT_EQ(box->x, 100);
    EXPECT_THAT(calls, ElementsAre("start 7", "stop 100", "complete 100"));
    EXPECT_FALSE(handle);
}

TEST_F(TransitionTest, EveryPropertyReachesItsOwnGoalEvenInNoTime) {
    // Each property gets its own number, so a mix-up would show in the list below. A time of 0
    // finishes within one tick.
    to(*this, box,
       {.x = 1,
        .y = 2,
        .width = 3,
        .height = 4,
        .xScale = 5,
        .yScale = 6,
        .rotation = 7,
        .alpha = 0,
        .maskX = 9,
        .maskY = 10,
        .maskScaleX = 11,
        .maskScaleY = 12,
        .maskRotation = 13,
        .vx = 14,
        .time = 0ms});
    tick();
    const std::vector values{box->x,          box->y,          box->width(),     box->height(), box->xScale,
                             box->yScale,     box->rotation,   box->alpha,       box->maskX,    box->maskY,
                             box->maskScaleX, box->maskScaleY, box->maskRotation};
    EXPECT_THAT(values, testing::Pointwise(testing::DoubleEq(), {1, 2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13}));
}

TEST_F(TransitionTest, FromAndDeltaMeasureFromTheCurrentValues) {
    box->setPosition({10, 10});
    // Delta adds to the present value: to() ends at 10 + 30 = 40, while from() starts at 40 and
    // returns to 10. from() applies its start at once, hence the checks before any time passes. A
    // time scale of 2 fits the 200 ms fade into 100.
    to(*this, box, {.x = 30, .time = 100ms, .delta = true});
    from(*this, box, {.y = 30, .time = 100ms, .delta = true});
    from(*this, box, {.alpha = 0, .time = 200ms}).setTimeScale(2);
    EXPECT_EQ(box->position(), (Point{10, 40}));
    EXPECT_EQ(box->alpha, 0);
    advance(100ms);
    EXPECT_EQ(box->position(), (Point{40, 10}));
    EXPECT_EQ(box->alpha, 1);
}

TEST_F(TransitionTest, ABounceRetracesItsWayAndMeetsItsFractionsAtTheSamePlace) {
    to(*this, box,
       noting({.x = 100,
               .time = 1000ms,
               .easing = Easing::inQuad,
               .loopCount = 1,
               .loopDirection = LoopDirection::bounce,
               .onFrac = {{0.2, [this] { calls.push_back(fmt::format("fifth at {:.0f}", now().count())); }}}}));
    // inQuad gives 100 * 0.3 * 0.3 = 9, and 1700 ms is 700 ms into the way back, the same spot.
    // The fraction 0.2 is likewise met at 200 and at 2000 - 200 = 1800 ms. onLoop sees 97 because
    // it runs before the box is moved to its turning point.
    advance(300ms);
    EXPECT_NEAR(box->x, 9, kRounding);
    advance(1400ms);
    EXPECT_NEAR(box->x, 9, kRounding);
    advance(300ms);
    EXPECT_THAT(calls, ElementsAre("start 0", "fifth at 200", "loop 97", "fifth at 1800", "stop 0", "complete 0"));
}

TEST_F(TransitionTest, AnEndlessLoopStartsEachPassAfreshAndFiresItsFractionsBeforeMoving) {
    // The fractions fire by size, not in the order given, and 1.5 lies beyond the end of a pass.
    // Labels show the x of the frame before: 20 where half way is 30, and 50 where the end is 60.
    to(*this, box,
       {.x = 60,
        .time = 100ms,
        .loopCount = -1,
        .onFrac = {{1, note("end")}, {0.5, note("half")}, {1.5, note("never")}},
        .onComplete = note("complete")});
    advance(200ms);
    EXPECT_THAT(calls, ElementsAre("half 20", "end 50", "half 20", "end 50"));
    advance(10s);
    EXPECT_EQ(runtime().liveCounts().tweens, 1u);
}

TEST_F(TransitionTest, FollowsACurveWithoutEasing) {
    const auto curve = [](Millis t) { return Point{t.count(), -t.count()}; };
    // The curve is read from 50 ms onwards, so 100 ms in gives 150 and the end is 50 + 200 = 250.
    // An applied outBack would have pushed the half-way value elsewhere.
    to(*this, box, {.parametrizedCurve = {50ms, curve}, .time = 200ms, .easing = Easing::outBack});
    advance(100ms);
    EXPECT_NEAR(box->x, 150, kRounding);
    advance(1s);
    EXPECT_EQ(box->position(), (Point{250, -250}));
}

TEST_F(TransitionTest, MovesABodysVelocityAndAJointsTargetOneAxisAtATime) {
    Body& body = physics().addBody(*box, BodyType::dynamic);
    body.setLinearVelocity({0, 30});
    auto joint = std::make_unique<TouchJoint>(body, Point{4, 6});
    to(*this, box, {.vx = 60, .time = 200ms});
    to(*this, *joint, {.targetY = 16, .time = 200ms, .onCancel = note("joint gone")});
    advance(100ms);
    EXPECT_NEAR(body.linearVelocity().x, 30, 1e-3);
    EXPECT_NEAR(body.linearVelocity().y, 30, 1e-3);
    EXPECT_EQ(joint->target().x, 4);
    EXPECT_NEAR(joint->target().y, 11, kRounding);

    // Destroys the target under a running tween, which has to notice at the next tick and cancel
    // itself.
    joint.reset();
    tick();
    EXPECT_THAT(calls, ElementsAre("joint gone 0"));
}

TEST_F(TransitionTest, ARemovedTargetCancelsItsTweenAtTheNextActiveFrame) {
    const auto handle = to(*this, box, noting({.x = 100}));
    // A paused tween does not look at its target, so the loss stays unnoticed for three ticks.
    // Once resumed it ends with stop and cancel but without start, as it never moved anything.
    handle.pause();
    box->removeSelf();
    tick(3);
    EXPECT_THAT(calls, IsEmpty());
    handle.resume();
    advance(1s);
    EXPECT_THAT(calls, ElementsAre("stop -1", "cancel -1"));
    EXPECT_THAT(console, ElementsAre("Transition Warning: Object Missing. Cancelling transition."));
}

TEST_F(TransitionTest, CancellingFromItsOwnCallbacksEndsItOnce) {
    // Declared first because the lambda captures it by reference; it is assigned before a frame
    // runs onStart. That cancel leads to onStop and onCancel, whose own cancels must do nothing,
    // which makes three calls.
    TransitionHandle handle;
    const auto cancelAgain = [&] {
        calls.emplace_back("called");
        handle.cancel();
    };
    handle = to(*this, box, {.x = 100, .onStart = cancelAgain, .onStop = cancelAgain, .onCancel = cancelAgain});
    advance(1s);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(box->x, 0);
}

TEST_F(TransitionTest, AFailingCallbackStallsNoTween) {
    const auto fail = [] { throw Error("broken"); };
    to(*this, box, {.x = 100, .time = 50ms, .onStart = fail, .onStop = fail, .onComplete = note("complete")});
    advance(1s);
    EXPECT_THAT(calls, ElementsAre("complete 100"));
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(TransitionTest, TheGlobalOperationsReachEveryTweenNewestFirst) {
    to(*this, box, {.x = 100, .time = 1s, .onCancel = note("older")});
    to(*this, box, {.x = -100, .time = 1s, .onCancel = note("newer")});
    QBTransitionImproved::pauseAll();
    // Outlasts the tweens' 1 s, so they would have ended here had the pause not held them.
    advance(2s);
    QBTransitionImproved::resumeAll();
    advance(100ms);
    QBTransitionImproved::cancelAll();
    EXPECT_THAT(calls, ElementsAre("newer -10", "older -10"));
    EXPECT_EQ(QBTransitionImproved::count(), 0u);
}

TEST_F(TransitionTest, StartingUnderAnIdCancelsThatSetsEarlierTween) {
    TransitionControls owner;
    EXPECT_EQ(owner.transitionTo(box, {.alpha = 0}), ControlId(1));
    EXPECT_EQ(owner.addTransitionHandle(tweenTo(*this, box, {.rotation = 90})), ControlId(2));
    owner.cancelTransition(2);
    owner.transitionTo(box, {.y = 100, .onCancel = note("engine's")}, "slide");
    // The same id in the other set cancels nothing. The next transitionFrom and startTransition
    // each reuse "slide" within one set and so end the older tween there.
    owner.startTransition("slide", box, {.x = 100, .onCancel = note("improved")});
    EXPECT_THAT(calls, IsEmpty());

    EXPECT_EQ(owner.transitionFrom(box, {.y = 50}, "slide"), ControlId("slide"));
    owner.startTransition("slide", box, {.x = 20});
    owner.pauseTransition("slide");
    advance(1s);
    EXPECT_EQ(box->position(), (Point{0, 0}));
    owner.resumeTransition("slide");
    advance(1s);
    EXPECT_THAT(calls, ElementsAre("engine's 0", "improved 0"));
    EXPECT_EQ((std::vector{box->x, box->alpha, box->rotation}), (std::vector{20.0, 0.0, 0.0}));
}

TEST_F(TransitionTest, ANumberedTweenTakesTheFirstPositionThatIsFree) {
    TransitionControls owner;
    owner.transitionTo(box, {.alpha = 0});
    owner.transitionTo(box, {.alpha = 0});
    // Frees position 1 for the next tween; 2 is still held, so the added handle gets 3. Improved
    // tweens are numbered separately, from 1 again.
    owner.cancelTransition(1);
    EXPECT_EQ(owner.transitionTo(box, {.alpha = 0}), ControlId(1));
    EXPECT_EQ(owner.addTransitionHandle(tweenTo(*this, box, {.rotation = 90})), ControlId(3));

    EXPECT_EQ(owner.startTransition(box, {.x = 10}), ControlId(1));
    owner.cancelAllTransitions();
    EXPECT_EQ(owner.startTransition(box, {.x = 10}), ControlId(2));
}

TEST_F(TransitionTest, CancellingEveryTweenKeepsTheEntriesUntilTheEndedTweensAreSweptAway) {
    for (const bool isImproved : {false, true}) {
        box->setPosition({});
        TransitionControls owner;
        if (isImproved) owner.addImprovedTransitionControls();
        const auto start = [&](double x) {
            return isImproved ? owner.startTransition(box, {.x = x}) : owner.transitionTo(box, {.x = x});
        };

        // An id handed out before the cancel reaches no tween started after it.
        const ControlId cancelled = start(100);
        owner.cancelAllTransitions();
        // Position 1 stays taken after the cancel. Had it been reused, cancelling the old id would
        // stop this tween and leave x at 0.
        EXPECT_EQ(start(50), ControlId(2));
        owner.cancelTransition(cancelled);
        advance(1s);
        EXPECT_EQ(box->x, 50);

        int highest = 0;
        // No frame runs in this loop, so ended entries must be swept while new tweens are started;
        // otherwise the ids would climb past 100.
        for (int round = 0; round < 100; ++round) {
            highest = std::max(highest, std::get<int>(start(0)));
            owner.cancelAllTransitions();
        }
        EXPECT_LT(highest, 20);
    }
}

TEST_F(TransitionTest, TheReplacedTweensCallbacksCannotReachItsSuccessor) {
    TransitionControls owner;
    // This callback runs while the second tween is taking over the id, and must not cancel the
    // newcomer.
    owner.startTransition("slide", box, {.x = 100, .onCancel = [&] { owner.cancelTransition("slide"); }});
    owner.startTransition("slide", box, {.x = 20, .onComplete = note("successor")});
    advance(1s);
    EXPECT_THAT(calls, ElementsAre("successor 20"));
}

TEST_F(TransitionTest, AStopCancelsOnlyTheSetThatWasInstalledLast) {
    for (const bool isImprovedLast : {true, false}) {
        box->setPosition({});
        GameObject step;
        step.addImprovedTransitionControls();
        if (!isImprovedLast) step.addTransitionControls();
        step.gameObject_start();
        step.startTransition(box, {.x = 100});
        step.transitionTo(box, {.y = 100});
        step.gameObject_stop();
        advance(1s);
        // The tween that survives shows which set was stopped: with the improved set last, x stays
        // at 0 and y still reaches 100.
        EXPECT_EQ(box->position(), (isImprovedLast ? Point{0, 100} : Point{100, 0}));
    }
}

TEST_F(TransitionTest, TweensOutOfReachRunToTheirEndButNeverCallADestroyedOwner) {
    auto step = std::make_unique<GameObject>();
    step->gameObject_start();
    step->startTransition(box, noting({.x = 100}));
    step->transitionTo(box, {.y = 100, .onComplete = note("engine's")});
    // Installed after both tweens were started, so the stop below does not reach them. They go on
    // moving the box, but their callbacks fall silent with the owner.
    step->addImprovedTransitionControls();
    step->gameObject_stop();
    step.reset();
    advance(1s);
    EXPECT_EQ(box->position(), (Point{100, 100}));
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace qb

/*
 * Checks on which frames timers fire, in what order, and when they end. The tests move time by
 * hand with tick() and advance(), and noteFrame() records the number of the frame in which a
 * callback ran, so the timing can be compared exactly.
 */
#include "engine/base/Error.hpp"
#include "engine/time/Timer.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

class TimerTest : public EngineTest {
protected:
    std::function<void()> noteFrame() {
        return [this] { frames.push_back(runtime().frame()); };
    }

    std::vector<std::int64_t> frames;
};

TEST_F(TimerTest, RepeatsOnTheTickThatReachesEachIntervalWithoutDrifting) {
    performWithDelay(*this, 25ms, noteFrame(), 4);
    tick(20);
    // With frames of a sixtieth of a second, 25, 50, 75 and 100 ms are reached on frames 2, 3, 5
    // and 6. Counting anew from each firing would give frame 4 in place of 3.
    EXPECT_THAT(frames, ElementsAre(2, 3, 5, 6));

    int calls = 0;
    performWithDelay(
        *this, 20ms, [&] { ++calls; }, Timer::forever);
    advance(2s);
    EXPECT_EQ(calls, 100);
}

TEST_F(TimerTest, ZeroDelaysFireOnTheNextTickInOrderAndNeverInTheSameOne) {
    std::string order;
    performWithDelay(*this, 0ms, [&] {
        order += 'a';
        performWithDelay(*this, 0ms, [&] { order += 'c'; });
    });
    performWithDelay(*this, 0ms, [&] { order += 'b'; });
    tick();
    EXPECT_EQ(order, "ab");
    tick();
    EXPECT_EQ(order, "abc");
}

TEST_F(TimerTest, KeepsItsTimeAcrossAPause) {
    const Timer timer = performWithDelay(*this, 500ms, noteFrame());
    tick(10);
    timer.pause();
    tick(100);
    timer.pause();
    timer.resume();
    tick(100);
    // Ten frames use up 166.7 of the 500 ms; the other 333.3 ms take 20 frames after the resume at
    // frame 110. The second pause changes nothing.
    EXPECT_THAT(frames, ElementsAre(130));
    EXPECT_FALSE(timer);
}

TEST_F(TimerTest, EndsWithItsOwnerOrWhenCancelledFromInside) {
    auto owner = std::make_unique<Owner>();
    performWithDelay(*owner, 0ms, noteFrame(), Timer::forever);
    int calls = 0;
    // The timer cancels itself through its own handle during the second call, so no third one
    // follows.
    const Timer timer = performWithDelay(
        *this, 0ms, [&] { ++calls == 2 ? timer.cancel() : void(); }, Timer::forever);
    tick();
    owner.reset();
    tick(5);
    EXPECT_THAT(frames, ElementsAre(1));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(runtime().liveCounts().timers, 0);
}

TEST_F(TimerTest, AFailingCallbackIsReportedAndTheOthersRun) {
    performWithDelay(*this, 0ms, [] { throw Error("burnt"); });
    performWithDelay(*this, 0ms, noteFrame());
    tick();
    EXPECT_THAT(takeErrors(), ElementsAre("burnt"));
    EXPECT_THAT(frames, ElementsAre(1));
}

}  // namespace
}  // namespace engine

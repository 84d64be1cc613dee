/*
 * Turns chronometer and reaction timer events into short strings and compares the full sequence
 * after driving time forward. Chronometer values are in seconds and reaction times in
 * milliseconds. The listeners are added at each launch, before a test creates its timer, so events
 * from the very first one are caught.
 */
#include "qbkitlibrary/runtime/QBChronometer.hpp"
#include "qbkitlibrary/runtime/QBReactionTimer.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChronometerTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        runtime().addEventListener<ChronometerEvent>(*this, [this](const ChronometerEvent& event) {
            const bool isUp = event.phase == ChronometerEvent::Phase::timeUp;
            events.push_back(fmt::format("{} {:.3g}", isUp ? "up" : "changed", event.time.count()));
        });
        runtime().addEventListener<ReactionTimerEvent>(*this, [this](const ReactionTimerEvent& event) {
            // Phase values index this array, so its order must match the enum. A phase beyond the
            // third would throw.
            const auto* const phase = std::array{"start", "goal", "stop"}.at(static_cast<std::size_t>(event.phase));
            events.push_back(fmt::format("{} {:.0f}", phase, event.reactionTime.count()));
        });
    }

    std::vector<std::string> events;
};

TEST_F(ChronometerTest, SaysTimeUpOnReachingItsLimitAndAtEveryTickAfter) {
    tick(7);
    QBChronometer chronometer({.maxTime = 3s});
    chronometer.start();
    advance(4s);
    // The reported time stops at the limit of 3, while elapsedTime runs on to 4. The report at the
    // start is not counted as a tick.
    EXPECT_THAT(events, ElementsAre("changed 0", "changed 1", "changed 2", "up 3", "up 3"));
    EXPECT_EQ(chronometer.tickCount(), 4);
    EXPECT_NEAR(chronometer.elapsedTime().count(), 4, 1e-6);
}

TEST_F(ChronometerTest, LeavesOutPausesButCountsTheTimeBetweenStopAndStart) {
    QBChronometer chronometer({.countdown = true, .initialTime = 60s});
    chronometer.start();
    advance(400ms);
    chronometer.pause();
    advance(10s);
    chronometer.resume();
    advance(600ms);
    chronometer.stop();
    chronometer.pause();
    advance(5s);
    chronometer.start();
    advance(1s);
    chronometer.reset();
    advance(1s);
    // The 10 s pause is left out, giving 59.6 and 59. The pause after stop has no effect, so the 5
    // stopped seconds count: 60 - 1 - 5 - 1 = 53. After the reset, counting goes on from 60.
    EXPECT_THAT(events,
                ElementsAre("changed 60", "changed 59.6", "changed 59", "changed 53", "changed 60", "changed 59"));
}

TEST_F(ChronometerTest, OnlyTheLimitInTheDirectionOfCountingIsTimeUp) {
    QBChronometer chronometer({.countdown = true, .maxTime = 10s});
    chronometer.increaseTime(25s);
    chronometer.decreaseTime(11s);
    // The increase is capped at 10, which is a mere change for a countdown. Taking 11 from the
    // capped value reaches 0; from 25 it would have left 14.
    EXPECT_THAT(events, ElementsAre("up 0", "changed 10", "up 0"));
    // Both corrections add to the elapsed time: 25 + 11.
    EXPECT_EQ(chronometer.elapsedTime(), 36s);
}

TEST_F(ChronometerTest, AReactionTimeLeavesOutPausesBeforeAndAfterTheGoal) {
    QBReactionTimer timer({.timegoal = 1000ms});
    timer.start();
    for (const Millis running : {500ms, 600ms}) {
        advance(running);
        timer.pause();
        // Has no effect while paused, or the run would end here.
        timer.stop();
        advance(10s);
        timer.resume();
    }
    advance(200ms);
    timer.stop();
    advance(10s);
    // Running time is 500 + 600 + 200 = 1300 ms, which is 300 past the goal.
    EXPECT_THAT(events, ElementsAre("start 0", "goal 0", "stop 300"));
}

TEST_F(ChronometerTest, AReactionTimerTimesOutMeasuresEarlyStopsAndResetsSilently) {
    QBReactionTimer timer({.timegoal = 1000ms, .timeout = 2s});
    timer.start();
    advance(10s);
    timer.start();
    advance(400ms);
    timer.stop();
    // The timeout is measured from the goal, hence 2000. The next start still carries that result,
    // and stopping at 400 ms gives 400 - 1000 = -600.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("start 0", "goal 0", "stop 2000", "start 2000", "stop -600"));

    timer.start();
    timer.pause();
    events.clear();
    timer.reset();
    // Must not revive the run that the reset ended.
    timer.resume();
    advance(10s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(timer.state(), QBReactionTimer::State::stoped);
    EXPECT_EQ(timer.times().reactionTime, 0ms);
}

}  // namespace
}  // namespace qb

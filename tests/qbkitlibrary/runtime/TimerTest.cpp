/*
 * Runs the library's timers on simulated time and checks when their callbacks come, written as a
 * label and the time in milliseconds. It covers the shared timer service with its speed and its
 * global pause, and the controls by which an object handles its own timers by name or position.
 * Several cases end by counting live timers, so one that is stopped but not released is noticed.
 */
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LibraryTimerTest : public LibraryTest {
protected:
    /// Notes the time of each call, after the label.
    std::function<void()> note(const std::string& label = "") {
        return [this, label] { calls.push_back(fmt::format("{}{:.0f}", label, now().count())); };
    }

    std::vector<std::string> calls;
    TimerControls object;
};

TEST_F(LibraryTimerTest, KeepsItsRemainingTimeAcrossAPauseAndEndsAfterTheLastTick) {
    const auto timer = require<QBPausableTimer>().newTimer(*this, 1000ms, note(), 3, {.onEnd = note("end ")});
    // A new timer waits for this call before it runs.
    timer.resume();
    advance(1400ms);
    // At 1400 there are 600 ms left until the second call. The repeated pause at 1700 changes
    // nothing, so after the resume at 2000 the calls come at 2600 and 3600.
    timer.pause();
    advance(300ms);
    timer.pause();
    advance(300ms);
    timer.resume();
    advance(5s);

    EXPECT_THAT(calls, ElementsAre("1000", "2600", "3600", "end 3600"));
    // The handle turns false once the last call is done.
    EXPECT_FALSE(timer);
    EXPECT_EQ(runtime().liveCounts().timers, 0u);
}

TEST_F(LibraryTimerTest, TheSpeedAppliesToTimersMadeOrResumedAfterwards) {
    auto& timers = require<QBPausableTimer>();
    timers.speed = QBPausableTimer::FAST;
    QBTimer::performWithDelay(*this, 1000ms, note(), 3);
    // At FAST the first call comes at 500, so 300 ms remain at 700. Resumed at 1000 under SLOW,
    // that rest takes 1200 ms and ends at 2200. Switching to NORMAL after the resume does not
    // shorten it, and the following interval is 1000 ms.
    advance(700ms);
    timers.pauseAllTimers();
    advance(300ms);
    timers.speed = QBPausableTimer::SLOW;
    timers.resumeAllTimers();
    timers.speed = QBPausableTimer::NORMAL;
    advance(5s);

    EXPECT_THAT(calls, ElementsAre("500", "2200", "3200"));
}

TEST_F(LibraryTimerTest, PausingAndResumingEveryTimerGoesNewestFirst) {
    QBTimer::performWithDelay(*this, 100ms, note("older "));
    QBTimer::performWithDelay(*this, 100ms, note("newer "));
    auto& timers = require<QBPausableTimer>();
    timers.pauseAllTimers();
    timers.resumeAllTimers();
    advance(1s);
    // Both are due at the same moment. Resuming them newest first puts the newer one ahead, the
    // reverse of the order in which they were made.
    EXPECT_THAT(calls, ElementsAre("newer 100", "older 100"));
}

TEST_F(LibraryTimerTest, CancelAllSparesUnlistedTimers) {
    QBTimer::performWithDelay(*this, 100ms, note("listed "), Timer::forever);
    QBTimer::performWithDelay(*this, 100ms, note("unlisted "), Timer::forever, QBTimer::Listed::no);
    object.startTimer(100ms, note("object's "));
    // The object's timer is listed as well, so the cancelling below ends it too.
    EXPECT_EQ(QBTimer::timerArray().size(), 2u);

    QBTimer::cancelAll();
    advance(200ms);
    // The timer service also reaches the unlisted timer, which made its second call at 200.
    require<QBPausableTimer>().cancelAllTimers();
    advance(200ms);
    EXPECT_THAT(calls, ElementsAre("unlisted 100", "unlisted 200"));
    EXPECT_THAT(QBTimer::timerArray(), IsEmpty());
}

TEST_F(LibraryTimerTest, AnIdHoldsOneRunningTimerAndStopReachesPausedOnesToo) {
    object.startTimer("hint", 100ms, note("replaced "));
    // Starting a running id again replaces its timer, so "replaced" is not heard.
    object.startTimer("hint", 200ms, note("hint "));
    object.startTimer("bear", 100ms, note("paused "));
    object.pauseTimer("bear");
    // The first "bear" is paused, not running, so it is kept beside this one. The stop below has
    // to end both, and the resume after it finds nothing.
    object.startTimer("bear", 100ms, note("running "));
    const int position = object.startTimer(100ms, note("numbered "));
    object.startTimer(100ms, note("next "));

    object.stopTimer("bear");
    object.resumeTimer("bear");
    object.stopTimer("unknown");
    object.pauseTimer(position);
    EXPECT_FALSE(object.hasTimer("bear"));
    EXPECT_TRUE(object.hasTimer(position));
    advance(500ms);
    // Paused at 0 with the full 100 ms left, it is resumed at 500 and calls at 600.
    object.resumeTimer(position);
    advance(500ms);
    EXPECT_THAT(calls, ElementsAre("next 100", "hint 200", "numbered 600"));
}

TEST_F(LibraryTimerTest, APausedTimerLeavesItsPositionToTheNextAndResumesBesideIt) {
    EXPECT_EQ(object.startTimer(1000ms, note("paused "), Timer::forever), 1);
    advance(400ms);
    object.pauseTimer(1);
    EXPECT_TRUE(object.hasTimer(1));
    // The paused timer gives up position 1 but can still be found there, so the number now stands
    // for two timers.
    EXPECT_EQ(object.startTimer(1000ms, note("appended "), Timer::forever), 1);
    advance(1s);
    // Resumed at 1400 with 600 ms left, it calls at 2000.
    object.resumeTimer(1);
    advance(700ms);
    // At 2100 this ends both timers under the number; the appended one would have called next at
    // 2400.
    object.stopTimer(1);
    advance(3s);

    EXPECT_THAT(calls, ElementsAre("appended 1400", "paused 2000"));
    EXPECT_FALSE(object.hasTimer(1));
    EXPECT_EQ(runtime().liveCounts().timers, 0u);
}

TEST_F(LibraryTimerTest, PausingEveryTimerFreesTheirPositionsAndStoppingAllReachesRunningAndPausedOnes) {
    object.startTimer(1000ms, note("numbered "), Timer::forever);
    object.startTimer("named", 1200ms, note("named "), Timer::forever);
    advance(300ms);
    // At 300 the numbered timer has 700 ms left and the named one 900 ms.
    object.pauseAllTimers();
    EXPECT_TRUE(object.hasTimer(1));
    EXPECT_EQ(object.startTimer(400ms, note("appended "), Timer::forever), 1);
    advance(700ms);
    // Resumed at 1000, the numbered timer calls at 1700. The named one would call at 1900, but is
    // paused at 1800 and then stopped with the rest.
    object.resumeAllTimers();
    advance(800ms);
    object.pauseTimer("named");
    object.stopAllTimers();
    object.resumeAllTimers();
    advance(3s);

    EXPECT_THAT(calls, ElementsAre("appended 700", "appended 1100", "appended 1500", "numbered 1700"));
    EXPECT_FALSE(object.hasTimer("named"));
    EXPECT_EQ(runtime().liveCounts().timers, 0u);
    // Stopping everything frees the positions, so numbering begins at 1 again.
    EXPECT_EQ(object.startTimer(100ms, note()), 1);
}

TEST_F(LibraryTimerTest, ANumberedTimerTakesTheFirstPositionThatIsFree) {
    EXPECT_EQ(object.startTimer(100ms, note()), 1);
    EXPECT_EQ(object.startTimer(100ms, note()), 2);
    object.stopTimer(1);
    // The gap left at 1 is filled before the row grows to 3.
    EXPECT_EQ(object.startTimer(100ms, note()), 1);
    EXPECT_EQ(object.startTimer(100ms, note()), 3);
    object.stopAllTimers();
    EXPECT_EQ(object.startTimer(100ms, note()), 1);
}

TEST_F(LibraryTimerTest, ACallbackMayPauseRestartOrFailItsOwnTimer) {
    // Pausing from inside its own callback holds the timer with a fresh interval ahead: resumed at
    // 1000, it calls at 1100.
    const auto pauseItself = [&] {
        note()();
        object.pauseTimer("self");
    };
    object.startTimer("self", 100ms, pauseItself, Timer::forever);
    for (int round = 0; round < 2; ++round) {
        advance(1s);
        object.resumeTimer("self");
    }
    // Replaces the timer just resumed at 2000. Its callback at 2100 starts the same id anew, and
    // that one calls at 2200.
    object.startTimer("self", 100ms, [&] { object.startTimer("self", 100ms, note("again ")); });
    object.startTimer(
        100ms, [] { throw Error("broken"); }, 2);
    advance(1s);

    EXPECT_THAT(calls, ElementsAre("100", "1100", "again 2200"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(LibraryTimerTest, EveryTimerStaysWithinReachHoweverManyHaveComeAndGone) {
    for (int round = 0; round < 100; ++round) {
        // This short timer is gone after the tick, while the named ones pile up. Their growing
        // number must not put later timers out of reach.
        object.startTimer(0ms, [] {});
        object.startTimer("n" + std::to_string(round), 10s, note());
        tick();
    }
    const int position = object.startTimer(10s, note());
    object.startTimer("last", 10s, note());
    EXPECT_FALSE(object.hasTimer(position - 1));
    // Starting under a number in use replaces that timer, so one stop clears the position. The 100
    // named timers and "last" make 101.
    object.startTimer(position, 20s, note());
    object.stopTimer(position);
    EXPECT_EQ(runtime().liveCounts().timers, 101u);

    object.pauseTimer("n3");
    object.stopAllTimers();
    EXPECT_EQ(runtime().liveCounts().timers, 0u);
}

TEST_F(LibraryTimerTest, TimersEndWithTheirOwner) {
    auto owner = std::make_unique<TimerControls>();
    owner->startTimer(100ms, note());
    // Leaves one paused and one running timer, so the owner's end has to release both kinds. The
    // resume on the shared service must not bring the paused one back.
    owner->pauseAllTimers();
    owner->startTimer(100ms, note());
    owner.reset();
    require<QBPausableTimer>().resumeAllTimers();
    advance(1s);
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace qb

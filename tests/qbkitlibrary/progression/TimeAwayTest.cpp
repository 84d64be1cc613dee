/*
 * Moves a simulated wall clock while the app is suspended, closed or running, and checks what two
 * managers make of the time that went by. Time reports are gathered as text in heard, so one
 * comparison covers their order, number and values. The trials tests move wallTime and then ask
 * for a check, which is when the refill is counted. Expected values rest on whole periods, on the
 * bounds and on what had been saved.
 */
#include <nlohmann/json.hpp>

#include "qbkitlibrary/progression/QBTimeManager.hpp"
#include "qbkitlibrary/progression/QBTrialsManager.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class TimeAway : public LibraryTest {
protected:
    void suspendFor(std::chrono::seconds time) {
        runtime().suspend();
        wallTime += time;
        runtime().resume();
    }

    void closeFor(std::chrono::seconds time) {
        quit();
        wallTime += time;
        restart();
    }

    // Sets both reporting callbacks itself, replacing any the caller passed, so params serves for
    // the other options. Call it again after closeFor, because the restart begins a new run.
    void startTimeManager(QBTimeManagerParams params = {}) {
        params.onTimePassed = [this](QBTimeManager&, Seconds time) { heard += fmt::format("{} ", time.count()); };
        params.onTimeTravel = [this](QBTimeManager&) { heard += "travel "; };
        provide<QBTimeManager>(params).gameObject_start();
        tick();
    }

    std::string heard;
};

TEST_F(TimeAway, IsReportedAfterASuspendARestartAndAClockSetBack) {
    startTimeManager();
    suspendFor(600s);
    closeFor(50s);
    startTimeManager();
    // Going back is reported without an amount, and the earlier time becomes the new base. The
    // next 100 s therefore count in full, although the clock is still 3500 s short of its latest
    // reading.
    suspendFor(-3600s);
    suspendFor(100s);
    EXPECT_EQ(heard, "600 50 travel 100 ");
}

TEST_F(TimeAway, AFixThatKeepsTheFutureReportsNothingUntilTheClockHasPassedIt) {
    startTimeManager({.fixTimeAfterTimeTravel = [](QBTimeManager&, WallMoment future) { return future; }});
    suspendFor(-3600s);
    suspendFor(100s);
    suspendFor(-200s);
    // The jumps add up to -3600 + 100 - 200 + 3750 = 50, so just the 50 s beyond the kept time are
    // reported.
    suspendFor(3750s);
    EXPECT_EQ(heard, "travel travel 50 ");
}

TEST_F(TimeAway, ADamagedFileCountsAsAFirstStart) {
    // The file must be in place before the manager starts and reads it.
    tableToDisk().write({{"kLatestTimeEver", "noon"}}, {"QBTimeManager.json"});
    startTimeManager();
    suspendFor(5s);
    EXPECT_EQ(heard, "5 ");
}

class Trials : public TimeAway {
protected:
    double checked() {
        trials.check();
        return trials.getCurrentTrials();
    }

    // Lives as long as the fixture, so restarts do not rebuild it. The expected values show its
    // defaults: one try per 10 s, between 0 and 50.
    QBTrialsManager trials{{.trialsCredit = "tries"}};
};

TEST_F(Trials, RefillByWholePeriodsAcrossASuspendAndARestart) {
    trials.init();
    suspendFor(25s);
    EXPECT_EQ(checked(), 2);
    EXPECT_EQ(trials.timeToUpdate(), 10s);
    closeFor(450s);
    trials.init();
    // 450 s closed add 45 tries to the 2. Three are then missing from 50, hence 30 s to full,
    // while a rising count never gets to the minimum.
    EXPECT_EQ(checked(), 47);
    EXPECT_EQ(trials.timeToFullTrials(), 30s);
    EXPECT_TRUE(std::isinf(trials.timeToMinTrials().count()));
    wallTime += 1h;
    EXPECT_EQ(checked(), 50);
}

TEST_F(Trials, ACheckLeavesItsPeriodUnsavedYetAKillNeverCountsAPeriodTwice) {
    const auto storedStart = [] { return settings().readObject("kTrialsManagerDefaultKey")["lastUpdateTime"]; };
    trials.init();
    const Json begun = storedStart();
    wallTime += 25s;
    EXPECT_EQ(checked(), 2);
    kill();
    restart();
    EXPECT_EQ(storedStart(), begun);
    // The count is made again from the same stored start, so it gives 2 and not 4.
    EXPECT_EQ(checked(), 2);
    wallTime += 10s;
    EXPECT_EQ(checked(), 3);

    // A refill that was not saved goes with its period.
    wallTime += 10s;
    trials.check(Save::later);
    settings().save();
    kill();
    restart();
    EXPECT_EQ(checked(), 4);
}

TEST_F(Trials, TimeSpentAtABoundEarnsNothing) {
    trials.addCurrentTrials(50);
    trials.init();
    wallTime += 9s;
    trials.check();
    trials.addCurrentTrials(-1);
    wallTime += 9s;
    // The 9 s spent at 50 do not join the 9 s after the deduction, or 18 s would have paid for a
    // try.
    EXPECT_EQ(checked(), 49);

    trials.setTrialsForUpdate(-2);
    // From 49 down to 45 at 2 per period takes two periods of 10 s.
    EXPECT_EQ(trials.timeToTrials(45), 20s);
    wallTime += 1h;
    EXPECT_EQ(checked(), 0);
}

TEST_F(Trials, AClockSetBackEarnsNothingUntilItIsFixed) {
    trials.init();
    closeFor(-100s);
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(trials.checkForNegativeTime().distance, 100s);
    // The answer describes the clock as found, even though this call also fixes it. Without the
    // fix, the next try would be 110 s away.
    EXPECT_TRUE(trials.checkForNegativeTime(true).isNegative);
    wallTime += 10s;
    EXPECT_EQ(checked(), 1);
}

TEST_F(Trials, ADamagedRecordBeginsAPeriodAndAnEmptyPeriodIsRefused) {
    settings().write("kTrialsManagerDefaultKey", {{"lastUpdateTime", "x"}});
    EXPECT_EQ(checked(), 0);
    wallTime += 10s;
    EXPECT_EQ(checked(), 1);
    EXPECT_THROW(trials.setUpdateTime(0s), Error);
    EXPECT_THROW(QBTrialsManager({.trialsCredit = "tries", .updateTime = 0s}), Error);
}

}  // namespace
}  // namespace qb

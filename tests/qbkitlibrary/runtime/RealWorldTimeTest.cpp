/*
 * Checks alarms and clocks that follow wall time and must outlive a restart of the game. Some
 * cases advance the simulated time so that ticks run, others shift the wall time directly, as when
 * the game is closed or the device clock is changed. Storage failures are produced by locking the
 * database from a second connection. Several cases then compare what is in memory with what was
 * stored.
 */
#include <nlohmann/json.hpp>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/runtime/QBRealWorldAlarms.hpp"
#include "qbkitlibrary/runtime/QBRealWorldClocks.hpp"
#include "qbkitlibrary/storage/QBAsyncData.hpp"
#include "qbkitlibrary/storage/sql/Database.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

const AlarmSignal kTea{"kTea"};
const AlarmSignal kOven{"kitchen", "oven"};

/// Holds the database as a second copy of the game would.
Database lockTables() {
    // The exclusive transaction belongs to this connection, so the lock lasts as long as the
    // returned object. Callers limit it with a block.
    Database other(*files().pathFor("tables.db", Directory::documents));
    other.execute("begin exclusive");
    return other;
}

class RealWorldAlarms : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        for (const AlarmSignal& signal : {kTea, kOven}) {
            // The signal is captured by copy because the list being looped over is gone once the
            // loop ends. Registering before the start means an alarm sent at the start would be
            // heard too.
            notifications().registerListener(signal, *this,
                                             [this, signal](WallMoment) { heard += signal.path.back() + " "; });
        }
        alarms().gameObject_start();
    }

    static QBRealWorldAlarms& alarms() { return require<QBRealWorldAlarms>(); }
    // Empties the record as it returns it, so a check sees just what sounded since the last one.
    std::string heardWithin(Millis time) {
        advance(time);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(RealWorldAlarms, SoundOnceInOrderAndSurviveARestart) {
    alarms().newAlarm(kOven, 2s);
    alarms().newAlarm(kTea, 2s);
    // An alarm that is already past when added stays silent, but remains in the schedule.
    alarms().newAlarm(kTea, -1s);
    kill();
    restart();
    EXPECT_EQ(heardWithin(1900ms), "");
    // Both alarms are due at the same moment, and sound in the order they were added.
    EXPECT_EQ(heardWithin(3s), "oven kTea ");

    alarms().newAlarm(kTea, 1s);
    // Sends the two kTea alarms that are past, from -1s and 2s, and not the one still a second
    // ahead.
    alarms().notifyPastAlarmsOf(kTea);
    EXPECT_EQ(heardWithin(0s), "kTea kTea ");
    alarms().cleanAlarmsOf(kTea);
    // Cleaning removes those two past kTea alarms. The past oven alarm and the coming kTea alarm
    // remain.
    EXPECT_EQ(alarms().schedule().size(), 2u);
    alarms().cancelAllAlarmsOf(kTea);
    EXPECT_EQ(heardWithin(2s), "");
}

TEST_F(RealWorldAlarms, ALateOneDoesNotDelayTheNext) {
    alarms().newAlarm(kTea, 1s);
    alarms().newAlarm(kOven, 10s);
    alarms().gameObject_pause();
    EXPECT_EQ(heardWithin(5s), "");
    alarms().gameObject_resume();
    // The kTea alarm was due at 1s and sounds after the resume at 5s. The clock then stands at
    // 6.1s, and four more seconds pass the oven's 10s.
    EXPECT_EQ(heardWithin(1100ms), "kTea ");
    EXPECT_EQ(heardWithin(4s), "oven ");
}

TEST_F(RealWorldAlarms, TimeSpentSuspendedCountsAndAClockSetBackSendsNothing) {
    alarms().newAlarm(kTea, 1h);
    runtime().suspend();
    wallTime += 2h;
    runtime().resume();
    EXPECT_EQ(heardWithin(50ms), "kTea ");

    alarms().newAlarm(kOven, 1s);
    // Setting the clock back by 2s puts the 1s alarm 3s away, so it is silent at 2.9s and sounds
    // by 3.1s.
    wallTime -= 2s;
    EXPECT_EQ(heardWithin(2900ms), "");
    EXPECT_EQ(heardWithin(200ms), "oven ");
}

TEST_F(RealWorldAlarms, DamagedEntriesAreDropped) {
    // A bare number and a notification path holding a number are dropped, while the well-formed
    // entry beside them is kept.
    tableToDisk().write(Json::parse(R"([3, {"notification": [1], "time": 1}, {"notification": "kTea", "time": 1}])"),
                        {"qbrealworldalarms.json"});
    alarms().load();
    EXPECT_EQ(alarms().schedule().size(), 1u);
}

TEST_F(RealWorldAlarms, AScheduleThatCouldNotBeLoadedIsNotSavedOverAndKeepsItsChanges) {
    alarms().newAlarm(kTea, 10s);
    alarms().newAlarm(kOven, 20s);
    {
        const Database lock = lockTables();
        // Loading fails under the lock. The schedule then holds just the changes made since, here
        // one oven alarm, even after a stop and a start.
        alarms().load();
        alarms().cancelAllAlarmsOf(kOven);
        alarms().newAlarm(kOven, 5s);
        alarms().gameObject_stop();
        alarms().gameObject_start();
        EXPECT_EQ(alarms().schedule().size(), 1u);
    }
    // The stored schedule still has its two original entries, not the single one in memory.
    EXPECT_EQ(tableToDisk().read({"qbrealworldalarms.json"}).size(), 2u);
    advance(3s);
    alarms().newAlarm(kTea, 30s);
    kill();
    restart();
    std::vector<std::string> names;
    for (const Alarm& alarm : alarms().schedule()) names.push_back(alarm.notification.path.back());
    // The changes are laid over the stored schedule: the oven alarm at 20s is cancelled, leaving
    // oven at 5s and kTea at 10s and 33s, ordered by time.
    EXPECT_THAT(names, testing::ElementsAre("oven", "kTea", "kTea"));
}

TEST_F(RealWorldAlarms, OneAddedBeforeTheStartIsLaidOverTheStoredSchedule) {
    alarms().newAlarm(kTea, 10s);
    {
        QBRealWorldAlarms early;
        early.newAlarm(kOven, 5s);
        early.gameObject_start();
        EXPECT_EQ(early.schedule().size(), 2u);
        early.gameObject_stop();
    }
    {
        QBRealWorldAlarms neverStarted;
        neverStarted.newAlarm(kTea, 30s);
        // Asking for the schedule without a start still gives the stored alarms together with the
        // new one.
        EXPECT_EQ(neverStarted.schedule().size(), 3u);
    }
    kill();
    restart();
    std::vector<std::string> names;
    for (const Alarm& alarm : alarms().schedule()) names.push_back(alarm.notification.path.back());
    EXPECT_THAT(names, testing::ElementsAre("oven", "kTea", "kTea"));
}

class RealWorldClocks : public LibraryTest {
protected:
    static QBRealWorldClocks& clocks() { return require<QBRealWorldClocks>(); }
    // The clock "bake" must exist, since the result of getClock is dereferenced unchecked.
    static double fraction() { return QBRealWorldClocks::getValuesOf(*clocks().getClock("bake")).elapsedFraction; }
};

TEST_F(RealWorldClocks, PauseScaleAndShiftAcrossARestart) {
    clocks().gameObject_start();
    clocks().setClock("bake", 100s);
    wallTime += 25s;
    clocks().pauseClock("bake");
    kill();
    // The clock was paused at 25 of 100 seconds, so the time spent closed does not count.
    wallTime += 10s;
    restart();
    clocks().gameObject_start();
    EXPECT_EQ(fraction(), 0.25);
    clocks().scaleClock("bake", 2);
    clocks().resumeClock("bake");
    // Scaling by 2 makes the length 200s and keeps the fraction at 0.25, so 150s remain.
    EXPECT_EQ(clocks().getClock("bake")->endTime, wallMoment() + 150s);
    // Moving the clock 50s earlier brings the elapsed time from 50s to 100s of 200s.
    clocks().translateClock("bake", -50s);
    EXPECT_EQ(fraction(), 0.5);

    clocks().setClock("bake", 0s);
    // A clock of zero length counts as complete instead of dividing by zero.
    EXPECT_EQ(fraction(), 1);
    wallTime -= 1s;
    EXPECT_EQ(QBRealWorldClocks::clampElapsedFraction(fraction()), 0);
}

TEST_F(RealWorldClocks, ClocksThatCouldNotBeLoadedAreNotSavedOver) {
    clocks().gameObject_start();
    clocks().setClock("bake", 100s);
    clocks().gameObject_stop();
    {
        const Database lock = lockTables();
        clocks().gameObject_start();
        // Set while the stored clocks are unreadable, "boil" stays in memory: the stop saves
        // nothing, and a later start joins it with "bake".
        clocks().setClock("boil", 50s);
        clocks().gameObject_stop();
    }
    EXPECT_FALSE(QBAsyncData::peekDataFile("bake", "qbrealworldclocks.json").is_null());
    EXPECT_TRUE(QBAsyncData::peekDataFile("boil", "qbrealworldclocks.json").is_null());
    clocks().gameObject_start();
    EXPECT_TRUE(clocks().getClock("bake") && clocks().getClock("boil"));
    clocks().gameObject_stop();
    EXPECT_EQ(QBAsyncData::peekDataFile("qbrealworldclocks.json").size(), 2u);
}

TEST_F(RealWorldClocks, ClocksSetBeforeTheStartOrAfterTheStopAreSavedWithTheStoredOnes) {
    const auto saved = [] { return QBAsyncData::peekDataFile("qbrealworldclocks.json"); };
    clocks().gameObject_start();
    clocks().setClock("bake", 100s);
    clocks().gameObject_stop();
    // A clock set while stopped is stored at once, without waiting for the next stop.
    clocks().setClock("boil", 50s);
    EXPECT_EQ(saved().size(), 2u);
    clocks().gameObject_start();
    clocks().gameObject_stop();
    EXPECT_EQ(saved().size(), 2u);

    restart();
    clocks().setClock("fry", 10s);
    EXPECT_EQ(saved().size(), 3u);
    clocks().gameObject_start();
    EXPECT_TRUE(clocks().getClock("bake") && clocks().getClock("boil") && clocks().getClock("fry"));
    clocks().gameObject_stop();
    EXPECT_EQ(saved().size(), 3u);
}

TEST_F(RealWorldClocks, AreAnnouncedOnChangesTicksAndStartsButNeverAsAbsent) {
    int announcements = 0;
    notifications().registerListener(clocks().asyncData().signal({"bake"}), *this, [&](const DataChange& change) {
        // Fails if a change without a valid clock is announced, as clearing the clock might do.
        EXPECT_TRUE(RealWorldClock::fromJson(change.value));
        ++announcements;
    });
    clocks().gameObject_start();
    clocks().setClock("bake", 1h);
    advance(2s);
    clocks().gameObject_stop();
    advance(2s);
    clocks().gameObject_start();
    clocks().clearClock("bake");
    advance(2s);
    // One for setting the clock, two for the ticks of two seconds, and one for the second start.
    // The stopped time and the clearing add none.
    EXPECT_EQ(announcements, 1 + 2 + 1);
}

}  // namespace
}  // namespace qb

/*
 * Makes reads of stored records fail with EIO and checks that progress saved by earlier runs
 * survives. The usual course is a run that saves, a run that starts blind and changes something, a
 * return to readable files, and a further restart that shows what was really stored. Writes keep
 * working throughout, so a manager that took a failed read for an empty record would overwrite the
 * good one. Two tests instead fail a single read, after which the same run can read the file
 * again.
 */
#include <cerrno>
#include <set>

#include <gmock/gmock.h>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/progression/QBGameLevelsManager.hpp"
#include "qbkitlibrary/progression/QBHighScoresManager.hpp"
#include "qbkitlibrary/progression/QBTimeManager.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"
#include "qbkitlibrary/progression/experience/QBExperienceManager.hpp"
#include "qbkitlibrary/progression/experience/QBPlayerLevelManager.hpp"
#include "qbkitlibrary/progression/experience/QBProgressionsModule.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

/// A run that starts while its records cannot be read must not cost the player what earlier runs have saved.
class UnreadableRecords : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        // Taking the flag resets it, so one request blinds one launch. The base launch goes first
        // because the fault is set on the files of the run it begins.
        if (!std::exchange(startsUnreadable_, false)) return;
        files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
            const auto name = path.filename();
            const bool isRecord =
                name == "record.json" || name == "QBSettingsFile.json" || name == "QBTimeManager.json";
            // Just reads of the named records fail. A write still gets through, which is what puts
            // the stored data at risk.
            return operation == FileOperation::read && isRecord ? EIO : 0;
        };
    }

    /// The simulator keeps its tables in files, whose reading can be made to fail.
    void restartOnFiles() {
        // Options are set before the restart so that the new run starts with them.
        options.device.isSimulator = true;
        restart();
    }
    void restartUnreadable() {
        // Must be set before restart, since launch consumes it.
        startsUnreadable_ = true;
        restart();
    }
    void makeReadable() {
        files().injectFault = nullptr;
        // Gives work that is due within 4 s a chance to run with the files readable again.
        advance(4s);
    }

    // Covers a manager given no file name as well as one with its own file. The fault also hits
    // QBSettingsFile.json, not just record.json.
    const std::optional<std::string> places[2] = {std::nullopt, "record.json"};

private:
    bool startsUnreadable_ = false;
};

TEST_F(UnreadableRecords, AchievementsCountOnFromTheirStoredProgress) {
    const QBAchievementsManagerConfig config{
        .achievements = {{.conditions = {{"bake", {.value = 100, .cumulative = true, .persists = true}}}}},
        .achievementsBufferSize = 1,
        .json = "record.json"};
    restartOnFiles();
    provide<QBAchievementsManager>(config).postEvent("bake", 60);

    restartUnreadable();
    auto& manager = provide<QBAchievementsManager>(config);
    manager.postEvent("bake", 5);
    // Proves that the run really is blind: it sees its own 5 and not the stored 60.
    ASSERT_EQ(manager.getAchievementCompletePercent(*manager.getAchievementsForLevel(0).at(0)), 5);
    makeReadable();
    manager.postEvent("bake", 10);
    // Stored and blind progress are added up: 60 + 5 + 10 = 75. Had the blind run replaced the
    // record, this would be 15.
    EXPECT_EQ(manager.getAchievementCompletePercent(*manager.getAchievementsForLevel(0).at(0)), 75);

    restart();
    const auto* achievement = provide<QBAchievementsManager>(config).getAchievementsForLevel(0).at(0);
    EXPECT_EQ(QBAchievementsManager::getAchievementCompletePercent(*achievement), 75);
}

TEST_F(UnreadableRecords, ANewScoreDoesNotReplaceTheStoredOnes) {
    restartOnFiles();
    for (const auto& filename : places) {
        const QBHighScoresManager manager({.filename = filename});
        manager.addScoreToCategory("run", 30);
        restartUnreadable();
        manager.addScoreToCategory("run", 1);
        makeReadable();
        restart();
        // Asks for the stored 30 alone and leaves open what becomes of the 1 added by the blind
        // run.
        EXPECT_THAT(manager.getHighScoresForCategory("run"), testing::Contains(30));
    }
}

TEST_F(UnreadableRecords, ALevelThatWasUnlockedStaysSo) {
    restartOnFiles();
    for (const auto& filename : places) {
        const QBGameLevelsManagerParams params{.levels = {{"a"}, {"b", true}, {"c", true}}, .saveFilename = filename};
        // Leaves b unlocked and current, which is the state that the blind run must not undo.
        QBGameLevelsManager(params).goToNextLevel(true);

        restartUnreadable();
        QBGameLevelsManager unaware(params);
        // The blind manager falls back to the defaults, where a is current and b is locked.
        ASSERT_EQ(unaware.getLevel()->name, "a");
        unaware.setLevelLockedByName("c", false);
        // A second manager reads back the first one's change, which is not the stored record either.
        QBGameLevelsManager(params).setLevelLockedByName("a", false);
        makeReadable();
        // Writes from a manager that still holds the defaults. Storing its whole view would make a
        // current and lock b again, so its changes have to be joined with the record: b stays
        // current and unlocked, and c gains its unlock.
        unaware.commit();

        restart();
        QBGameLevelsManager again(params);
        EXPECT_EQ(again.getLevel()->name, "b");
        EXPECT_FALSE(again.getLevelForName("b")->locked);
        EXPECT_FALSE(again.getLevelForName("c")->locked);
    }
}

TEST_F(UnreadableRecords, ARecordHiddenFromOneReadIsNotStartedAnew) {
    restartOnFiles();
    const QBGameLevelsManagerParams params{.levels = {{"a"}, {"b", true}}, .saveFilename = "levels.json"};
    QBGameLevelsManager(params).goToNextLevel(true);
    const QBHighScoresManager scores({.filename = "scores.json"});
    scores.addScoreToCategory("run", 30);

    restart();
    std::set<std::string> failed;
    files().injectFault = [&failed](FileOperation operation, const std::filesystem::path& path) {
        const bool isRecord = path.filename() == "levels.json" || path.filename() == "scores.json";
        // The insert succeeds once per name, so the first read of each file fails and later ones
        // work. It stands last in the condition so that writes and other files do not use up the
        // failure.
        return operation == FileOperation::read && isRecord && failed.insert(path.filename()).second ? EIO : 0;
    };
    const QBGameLevelsManager levels(params);
    // Called for its read alone, which takes the failure for scores.json as the constructor above
    // does for levels.json. Neither manager changes anything, so nothing justifies writing a new
    // record.
    scores.getHighScoresForCategory("run");
    files().injectFault = nullptr;

    restart();
    EXPECT_EQ(QBGameLevelsManager(params).getLevel()->name, "b");
    EXPECT_THAT(scores.getHighScoresForCategory("run"), testing::Contains(30));
}

TEST_F(UnreadableRecords, ExperienceGainedMeanwhileReplacesOnlyLessProgress) {
    const auto params = [](std::string id) {
        return QBExperienceManagerParams{std::move(id), QBExperienceManagerFilePersistent, 1, 9,
                                         QBProgressionsModule::linear(100)};
    };
    restartOnFiles();
    for (const char* id : {"behind", "ahead"}) QBExperienceManager(params(id)).increaseExperience(450);
    QBPlayerLevelManager().increaseExperience(4000);

    restartUnreadable();
    QBExperienceManager(params("behind")).increaseExperience(50);
    QBExperienceManager(params("ahead")).increaseExperience(1000);
    QBPlayerLevelManager().increaseExperience(100);
    makeReadable();

    restart();
    // The larger total wins and the two are not added: 450 beats 50 and 1000 beats 450. A sum
    // would give 500 and 1450.
    EXPECT_EQ(QBExperienceManager(params("behind")).getAccumulatedExperience(), 450);
    EXPECT_EQ(QBExperienceManager(params("ahead")).getAccumulatedExperience(), 1000);
    EXPECT_EQ(QBPlayerLevelManager().getCurrentExperience(), 4000);
}

TEST_F(UnreadableRecords, ATimeThatCouldNotBeComparedIsNotRemembered) {
    int travels = 0;
    const auto start = [&] {
        provide<QBTimeManager>(QBTimeManagerParams{.onTimeTravel = [&](QBTimeManager&) {
            ++travels;
        }}).gameObject_start();
        tick();
    };
    restartOnFiles();
    start();
    runtime().suspend();

    wallTime -= 3600s;
    restartUnreadable();
    start();
    // Gives the blind run an occasion to store its clock, which is an hour behind the saved time.
    runtime().suspend();
    makeReadable();

    wallTime += 100s;
    restart();
    start();
    // The clock is now 3500 s behind the first run's time, so one travel is due. Had the blind run
    // stored its own time, these 100 s would look like ordinary progress and the count would be 0.
    EXPECT_EQ(travels, 1);
}

TEST_F(UnreadableRecords, ATimeWorkedOutFromABlockedReadIsNotSavedWhenTheFileCanBeReadAgain) {
    int travels = 0;
    const auto manager = [&]() -> QBTimeManager& {
        return provide<QBTimeManager>(QBTimeManagerParams{.onTimeTravel = [&](QBTimeManager&) { ++travels; }});
    };
    restartOnFiles();
    manager().gameObject_start();
    tick();
    runtime().suspend();

    wallTime -= 3600s;
    restart();
    bool hasFailed = false;
    files().injectFault = [&](FileOperation operation, const std::filesystem::path& path) {
        const bool isTimes = operation == FileOperation::read && path.filename() == "QBTimeManager.json";
        // The flag is touched just for reads of the time file, so exactly the first of them fails.
        return isTimes && !std::exchange(hasFailed, true) ? EIO : 0;
    };
    // Saves without starting the manager. A later read in this call could succeed, but a time
    // derived from the failed one must still not be written.
    manager().saveCurrentTime();
    files().injectFault = nullptr;

    restart();
    manager().gameObject_start();
    tick();
    // The clock stays an hour behind the first run, so the travel is seen here unless the earlier
    // call stored the set-back time.
    EXPECT_EQ(travels, 1);
}

}  // namespace
}  // namespace qb

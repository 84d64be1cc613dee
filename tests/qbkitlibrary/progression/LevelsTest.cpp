/*
 * Covers progress through levels: experience under an id, the player's level, the list of game
 * levels, and lives. Most tests build a manager, change it, restart and build another, so that
 * state can pass between the two only through a settings entry, a file or a database row. The
 * thresholds are worked out by hand from the progression in use. Damaged or unfitting records are
 * written on purpose to see what a new manager makes of them.
 */
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/progression/QBGameLevelsManager.hpp"
#include "qbkitlibrary/progression/QBGameLivesManager.hpp"
#include "qbkitlibrary/progression/experience/QBExperienceManager.hpp"
#include "qbkitlibrary/progression/experience/QBExperienceManagerDBPersistentFactory.hpp"
#include "qbkitlibrary/progression/experience/QBPlayerLevelManager.hpp"
#include "qbkitlibrary/progression/experience/QBProgressionsModule.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/records/QBDB.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class Experience : public LibraryTest {
protected:
    // Levels run from 1 to 4, and linear(100) asks 100 times the level to leave it: 100, then 200,
    // then 300.
    static QBExperienceManager manager(std::string id,
                                       ExperienceModelFactory model = QBExperienceManagerFilePersistent) {
        return QBExperienceManager({std::move(id), std::move(model), 1, 4, QBProgressionsModule::linear(100), "Up"});
    }

    // Called again after a restart; IF NOT EXISTS keeps the rows. The last two columns have no
    // type, so SQLite accepts the text that a test later puts there.
    static ExperienceModelFactory rows() {
        persistent<QBExperienceSave>("QBExperienceSave", &QBExperienceSave::id)
            .establish_connection(QBDB::path())
            .execute("CREATE TABLE IF NOT EXISTS qbexperiencesave (id INT PRIMARY KEY, level, experience)");
        return createDBPersistent(QBExperienceSaveModel());
    }
};

TEST_F(Experience, CarriesOverThroughLevelsAndAccumulatesAtTheTop) {
    const auto& tracker = provideFakeTracker();
    analytics().initCollectingHits();
    auto cook = manager("cook");
    std::string heard;
    notifications().registerListener(cook.levelChanged(), *this, [&](const ExperienceLevelChange& change) {
        heard += fmt::format("L{} ", change.level);
    });
    notifications().registerListener(cook.experienceChanged(), *this, [&](const ExperienceChange& change) {
        heard += fmt::format("{}/{} ", change.experience, change.experienceForNextLevel);
    });
    // 100 leads to level 2 and 200 more to level 3, leaving 50 of 300. The two level changes are
    // reported first, then the experience once.
    cook.increaseExperience(350);
    EXPECT_EQ(cook.getAccumulatedExperience(), 350);
    // A loss stops at 0 and does not take a level back.
    cook.increaseExperience(-999);
    // 300 of these lead to level 4, the top, where the other 10000 stay. Reaching it reports the
    // level but no experience.
    cook.setExperience(10300);
    EXPECT_EQ(heard, "L2 L3 50/300 0/300 L4 ");
    EXPECT_THAT(tracker.calls, testing::Contains("event QB-Experience|Up|3|3"));

    restart();
    EXPECT_EQ(manager("cook").getExperience(), 10000);
    // The manager stores under its id, so this replaces its record with values of the wrong types.
    settings().write("cook", {{"level", "high"}, {"experience", Json::array()}});
    EXPECT_EQ(manager("cook").getLevel(), 1);
}

TEST_F(Experience, RowsSurviveARestartAndTheirIdIsNeverSql) {
    auto model = rows();
    std::string statements;
    require<RecordLayer>().trace = [&](const std::string& text) { statements += text; };
    manager("77", model).increaseExperience(130);
    EXPECT_EQ(manager("0 OR 1=1", model).getLevel(), 1);
    // The ids must travel as bound values, so neither may appear in the statement text, not even
    // the one written like a condition.
    EXPECT_THAT(statements, testing::Not(testing::ContainsRegex("77|1=1")));

    restart();
    model = rows();
    // The INT column turns the text "77" into a number, so the row is found by an integer.
    EXPECT_EQ(QBExperienceSaveModel().find(SqlValue(std::int64_t{77}))->level, 2);
    EXPECT_EQ(manager("77", model).getExperience(), 30);
    QBExperienceSaveModel().execute("UPDATE qbexperiencesave SET level = 'x', experience = NULL");
    EXPECT_EQ(manager("77", model).getAccumulatedExperience(), 0);
}

TEST(Progressions, GiveTheirSequences) {
    using namespace QBProgressionsModule;
    // Tables count from 1, and their last entry serves beyond the end: position 2 gives 7 and
    // position 10 gives 9.
    EXPECT_THAT((std::vector{tableProgression({5, 7, 9})(2), tableProgression({5, 7, 9})(10),
                             QBProgressionsModule::factorial()(5), constant(3)(8), exponential(2)(10)}),
                testing::ElementsAre(7, 9, 120, 3, 1024));
}

using PlayerLevel = LibraryTest;

TEST_F(PlayerLevel, RisesThroughEachThresholdAndSurvivesARestart) {
    std::string heard;
    runtime().addEventListener<PlayerLevelEvent>(*this, [&](const PlayerLevelEvent& event) {
        heard += fmt::format("L{} {:.0f}+{:.0f}; ", event.currentLevel, event.currentExperience,
                             event.increasedExperience.value_or(0));
    });
    // By default level 2 starts at 1500 and the next level is 1.32 times as long, 1980, so level 3
    // starts at 3480 and 4000 leaves 520. Each level passed reports its own threshold before the
    // final total. The loss of 1 in the next line reports nothing.
    QBPlayerLevelManager().increaseExperience(4000);
    QBPlayerLevelManager().increaseExperience(-1);
    EXPECT_EQ(heard, "L2 1500+0; L3 3480+0; L3 4000+520; ");

    restart();
    QBPlayerLevelManager again({.experienceProgression = {ProgressionKind::kConstantProgression, {10}}});
    EXPECT_DOUBLE_EQ(again.getExperienceDelta(), 520);
    // The threshold of level 4 was fixed under the old progression and stays; only level 5 is
    // sized by the new one, with 10.
    EXPECT_DOUBLE_EQ(again.getExperienceForLevel(5), 3480 + 1.32 * 1980 + 10);
    EXPECT_EQ(settings().read("QBPlayerLevelManager")["experienceForLevel"]["2"], 1500);
    // reset() returns the record as it was before, hence level 3 here and level 1 afterwards.
    EXPECT_EQ(again.reset().currentLevel, 3);
    EXPECT_EQ(again.getLevel(), 1);
}

TEST_F(PlayerLevel, LevelsThatWereJumpedOverHaveTheirSizes) {
    using enum ProgressionKind;
    // At level 4 the next threshold is the sum of four sizes, the first being the initial 10.
    // Geometric doubling would give 80 at the fourth and is capped at 50. The table's first two
    // entries go unused, and its last, 9, is repeated.
    const std::pair<ExperienceProgression, double> cases[] = {
        {{kGeometricProgression, {.base = 2, .ceiling = 50}}, 10 + 20 + 40 + 50},
        {{kLinearProgression, {.base = 5}}, 10 + 15 + 20 + 25},
        {{kTabledProgression, {.progressionTable = {0, 0, 7, 9}}}, 10 + 7 + 9 + 9}};
    for (const auto& [progression, threshold] : cases) {
        QBPlayerLevelManager manager({.initialExperienceToLevelUp = 10, .experienceProgression = progression});
        // The cases share one settings key, so each must drop the record of the one before.
        manager.reset();
        manager.setLevel(4);
        EXPECT_EQ(manager.getExperienceToLevelUp(), threshold);
    }
}

TEST_F(PlayerLevel, ExperienceAccumulatesAtTheTop) {
    QBPlayerLevelManager manager({.maxLevel = 2});
    manager.increaseExperience(50000);
    manager.increaseExperience(1);
    manager.setLevel(3);
    // At the top the experience goes on growing: 50001 - 1500 = 48501. Setting level 3 leaves the
    // level at 2.
    EXPECT_EQ(std::tuple(manager.getLevel(), manager.getCurrentExperience(), manager.getExperienceDelta()),
              std::tuple(2, 50001, 48501));
}

TEST_F(PlayerLevel, KeepsEveryLevelThatItTakesAndRefusesTheRestBeforeWritingAnything) {
    // The default thresholds overflow at level 2528, so the level before it is the last with a finite next threshold.
    const std::pair<ExperienceProgression, int> cases[] = {
        {{}, 2526}, {{ProgressionKind::kConstantProgression, {.base = 10}}, PlayerLevelRecord::kHighestLevel}};
    for (const auto& [progression, top] : cases) {
        const int highest = top;
        const QBPlayerLevelManagerParams params{.experienceProgression = progression};
        QBPlayerLevelManager manager(params);
        manager.reset();
        EXPECT_THAT([&] { manager.setLevel(highest + 1); },
                    testing::ThrowsMessage<Error>(
                        testing::HasSubstr(fmt::format("setLevel - level {} lies beyond", highest + 1))));
        // The refusal comes before anything is stored, so the record still shows level 1.
        EXPECT_EQ(settings().read(params.key)["currentLevel"], 1);
        manager.setLevel(highest);
        manager.setCurrentExperience(5000);
        // The record must stay small even at the highest level, where one entry for each threshold
        // would add up.
        EXPECT_LT(settings().read(params.key).dump().size(), 300'000u);

        restart();
        QBPlayerLevelManager again(params);
        EXPECT_EQ(std::pair(again.getLevel(), again.getCurrentExperience()), std::pair(highest, 5000.0));
        again.setLevel(highest);
        const Json stored = settings().read(params.key);
        // Reaching the next threshold would need a level that cannot be held, so the whole gain is
        // refused and the record stays as it was. The manager remains usable, as the single point
        // added below shows.
        EXPECT_THAT([&] { again.increaseExperience(again.getExperienceToLevelUp()); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(fmt::format("leads beyond level {}", highest))));
        EXPECT_EQ(settings().read(params.key), stored);
        again.increaseExperience(1);
        restart();
        EXPECT_EQ(QBPlayerLevelManager(params).getCurrentExperience(), 5001);
    }
    QBPlayerLevelManager manager;
    manager.reset();
    manager.setLevel(2520);
    // One gain crosses six levels and lands exactly on the threshold of the last level that can be
    // held.
    manager.increaseExperience(manager.getExperienceForLevel(2526) - manager.getCurrentExperience());
    EXPECT_EQ(manager.getLevel(), 2526);
    EXPECT_THROW(manager.setLevel(2600), Error);
}

TEST_F(PlayerLevel, ARecordThatTheProgressionCannotHoldStaysStoredUntilALevelIsSet) {
    const QBPlayerLevelManagerParams constant{.experienceProgression = {ProgressionKind::kConstantProgression, {10}}};
    const auto storedLevel = [] { return settings().read("QBPlayerLevelManager")["currentLevel"]; };
    QBPlayerLevelManager(constant).setLevel(3000);
    restart();
    {
        // The default thresholds overflow long before level 3000.
        QBPlayerLevelManager manager;
        // The manager works from level 1 with its own thresholds, but gaining 100 passes no level,
        // so the stored record is left alone.
        EXPECT_EQ(manager.getLevel(), 1);
        manager.increaseExperience(100);
        EXPECT_DOUBLE_EQ(manager.getExperienceForLevel(4), 1500 + 1.32 * 1500 + 1.32 * 1.32 * 1500);
    }
    restart();
    EXPECT_EQ(storedLevel(), 3000);
    // The progression that wrote the record can still read it back.
    EXPECT_EQ(QBPlayerLevelManager(constant).getLevel(), 3000);
    QBPlayerLevelManager manager;
    // Passing 1500 reaches level 2, and that is what replaces the stored level 3000.
    manager.increaseExperience(1600);
    EXPECT_EQ(storedLevel(), 2);
    restart();
    EXPECT_EQ(QBPlayerLevelManager().getCurrentExperience(), 1600);
}

TEST_F(PlayerLevel, ADamagedRecordStartsAnew) {
    // A level too high for any progression is damage; one that only this progression cannot hold is not (above).
    const std::pair<const char*, Json> damages[] = {{"currentLevel", 9e8},
                                                    {"currentExperience", "x"},
                                                    {"experienceForLevel", {{"1", 5}, {"2", 5}}},
                                                    {"experienceForLevel", 3}};
    for (const auto& [key, value] : damages) {
        // Takes the record to level 2 first, so the level 1 found below can only come from
        // starting anew. Unlike an unfitting record, a damaged one is overwritten as soon as a
        // manager is built.
        QBPlayerLevelManager().increaseExperience(2000);
        settings().update("QBPlayerLevelManager", [key = key, value = value](Json& record) { record[key] = value; });
        // 1500 is the default first threshold, so none of the damaged values was taken over, not
        // even the thresholds that fail to rise from 5 to 5.
        EXPECT_EQ(QBPlayerLevelManager().getExperienceToLevelUp(), 1500) << key;
        EXPECT_EQ(settings().read("QBPlayerLevelManager")["currentLevel"], 1) << key;
    }
}

using GameLevels = LibraryTest;

TEST_F(GameLevels, LocksAndPlaceAreRememberedInTheSettingsOrAFile) {
    // The file comes first: the check that the settings are empty would fail after a round that
    // stores there.
    for (const auto& file : {std::optional<std::string>("levels.json"), std::optional<std::string>()}) {
        QBGameLevelsManager levels({.levels = {{"a"}, {"b", true}, {"c", true}}, .saveFilename = file});
        EXPECT_FALSE(levels.goToPreviousLevel());
        // "b" is locked, so the plain step fails; passing true below goes there and unlocks it.
        EXPECT_FALSE(levels.goToNextLevel());
        levels.getLevel()->savedInfos["stars"] = 3;
        EXPECT_TRUE(levels.goToNextLevel(true));
        EXPECT_THROW(levels.setLevel("z"), Error);
        EXPECT_EQ(settings().read("QBGameLevelsManager").is_null(), file.has_value());

        restart();
        { const QBGameLevelsManager shorter({.levels = {{"a"}}, .saveFilename = file}); }
        // The saved locks win over the configured ones: "b" is open although given as locked, and
        // "c" stays shut although given as open.
        QBGameLevelsManager again({.levels = {{"a"}, {"b", true}, {"c", false}}, .saveFilename = file});
        EXPECT_EQ(std::tuple(again.getLevel()->name, again.getLevel()->locked, again.getLevel()->nextIndex),
                  std::tuple("b", false, 3));
        EXPECT_FALSE(again.goToNextLevel());
        EXPECT_EQ(again.getLevelForName("a")->savedInfos["stars"], 3);
    }

    // Neither the position nor the entry can be used, so the level starts out as configured,
    // locked.
    settings().write("QBGameLevelsManager", Json::parse(R"({"currentLevel": 1e30, "levels": [4]})"));
    EXPECT_TRUE(QBGameLevelsManager({.levels = {{"a", true}}}).getLevel()->locked);
}

TEST_F(GameLevels, LivesStayWithinBoundsAndEndAtTheMinimumEachTime) {
    std::string heard;
    runtime().addEventListener<LivesEvent>(*this, [&](const LivesEvent& event) {
        heard += event.phase == LivesEvent::Phase::ended
                     ? "ended "
                     : fmt::format("{}{} ", event.increased ? "up" : "down", event.lives);
    });
    QBGameLivesManager lives({.lives = 10, .maxLives = 5});
    // The count starts at 10, above the maximum, so adding a life brings it to 5 and is reported
    // as a step down.
    lives.increaseLives();
    lives.decreaseLives(9);
    // At 0 there is no change to report, but the end is announced again.
    lives.decreaseLives();
    // The reset aims for the initial 10 and is held at 5 as well.
    lives.resetLives();
    EXPECT_EQ(heard, "down5 down0 ended ended up5 ");
}

}  // namespace
}  // namespace qb

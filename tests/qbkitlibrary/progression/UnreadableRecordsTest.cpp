#include <cerrno>

#include <gmock/gmock.h>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/progression/QBGameLevelsManager.hpp"
#include "qbkitlibrary/progression/QBHighScoresManager.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

/// A run that starts while its records cannot be read must not cost the player what earlier runs have saved.
class UnreadableRecords : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        if (!std::exchange(startsUnreadable_, false)) return;
        files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
            const auto name = path.filename();
            return operation == FileOperation::read && (name == "record.json" || name == "QBSettingsFile.json") ? EIO
                                                                                                                : 0;
        };
    }

    /// The simulator keeps its tables in files, whose reading can be made to fail.
    void restartOnFiles() {
        options.device.isSimulator = true;
        restart();
    }
    void restartUnreadable() {
        startsUnreadable_ = true;
        restart();
    }
    void makeReadable() {
        files().injectFault = nullptr;
        advance(4s);
    }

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
    ASSERT_EQ(manager.getAchievementCompletePercent(*manager.getAchievementsForLevel(0).at(0)), 5);
    makeReadable();
    manager.postEvent("bake", 10);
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
        EXPECT_THAT(manager.getHighScoresForCategory("run"), testing::Contains(30));
    }
}

TEST_F(UnreadableRecords, ALevelThatWasUnlockedStaysSo) {
    restartOnFiles();
    for (const auto& filename : places) {
        const QBGameLevelsManagerParams params{.levels = {{"a"}, {"b", true}, {"c", true}}, .saveFilename = filename};
        QBGameLevelsManager(params).goToNextLevel(true);

        restartUnreadable();
        QBGameLevelsManager unaware(params);
        ASSERT_EQ(unaware.getLevel()->name, "a");
        unaware.setLevelLockedByName("c", false);
        makeReadable();
        unaware.commit();

        restart();
        QBGameLevelsManager again(params);
        EXPECT_EQ(again.getLevel()->name, "b");
        EXPECT_FALSE(again.getLevelForName("b")->locked);
        EXPECT_FALSE(again.getLevelForName("c")->locked);
    }
}

}  // namespace
}  // namespace qb

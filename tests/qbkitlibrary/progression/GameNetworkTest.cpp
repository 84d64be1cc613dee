/*
 * Checks how unlocks, scores and boards reach the platform's game network, and how high scores are
 * kept. A fake service notes each call as text and holds back the listener, so a test decides when
 * and how the service answers. Achievements and leaderboards carry one identifier per store, and
 * changing the store followed by a restart shows which one is used. The high-score tests share the
 * fixture, because a score may also be posted to a leaderboard.
 */
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/progression/QBHighScoresManager.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsReporter.hpp"
#include "qbkitlibrary/progression/network/QBGameNetwork.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

struct FakeGameNetwork : GameNetworkService {
    std::string calls;
    Listener waiting;

    // Only the latest listener is held, so a newer request that brings one replaces an answer
    // still due. A call without a listener leaves the held one in place.
    void ask(const std::string& call, const Listener& listener = {}) {
        calls += call + ";";
        if (listener) waiting = listener;
    }
    void init(GameNetworkProvider, Listener listener) override { ask("init", listener); }
    void login(bool, Listener listener) override { ask("login", listener); }
    void logout() override { ask("logout"); }
    bool isConnected() override { return true; }
    void unlockAchievement(const Unlock& unlock, Listener listener) override {
        ask(fmt::format("unlock {} {}", unlock.identifier, unlock.showsCompletionBanner), listener);
    }
    void resetAchievements(Listener listener) override { ask("reset", listener); }
    void setHighScore(const std::string& category, double value) override {
        ask(fmt::format("{} {}", category, value));
    }
    void showAchievements() override { ask("achievements"); }
    void showLeaderboards(const std::optional<Board>& board) override { ask(board ? board->category : "boards"); }
};

class GameNetwork : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        service = &providePlugin<FakeGameNetwork>(GameNetworkService::pluginName);
        provide<QBGameNetworkConfig>(QBGameNetworkConfig{.achievements = {{"chef", {"gc.chef", "gp.chef"}}},
                                                         .leaderboards = {{"best", {"gc.best", "gp.best", 10}}}});
    }

    // Calls go by the store of the current run, so a change of store is followed by a restart.
    void restartForApple() {
        store = {.apple = true};
        restart();
    }
    // The listener is taken out before it is called, because it may make the next request, whose
    // listener must not be wiped afterwards.
    void answer(GameNetworkAnswer answer = {}) { std::exchange(service->waiting, {})(answer); }
    std::string takeCalls() { return std::exchange(service->calls, {}); }

    FakeGameNetwork* service = nullptr;
};

TEST_F(GameNetwork, AnUnlockIsSentUntilTheServiceConfirmsIt) {
    gameNetwork().unlockAchievement("unknown");
    gameNetwork().unlockAchievement("chef", {}, true);
    // The failed answer leaves the unlock unconfirmed, though the game already counts it as
    // unlocked. After the restart it is sent again, still with its banner flag.
    answer({.errorCode = 3});
    EXPECT_EQ(takeCalls(), "init;unlock gp.chef true;");

    restart();
    EXPECT_EQ(gameNetwork().isAchievementUnlocked("chef"), true);
    EXPECT_EQ(gameNetwork().isAchievementUnlocked("unknown"), std::nullopt);
    answer({.isError = true});
    answer();
    answer();
    // Once confirmed, the unlock is not sent a second time, and the reset makes no call for this
    // store either.
    gameNetwork().unlockAchievement("chef");
    gameNetwork().resetAchievements();
    EXPECT_EQ(takeCalls(), "init;login;unlock gp.chef true;");
}

TEST_F(GameNetwork, AResetLocksOnlyWhenItSucceeds) {
    restartForApple();
    // Neither entry has a shape that can be used, and the unlock below must still go out.
    settings().write("kGameNetworkAchievementsKey", {{"chef", 4}, {"old", "x"}});
    gameNetwork().unlockAchievement("chef");
    answer();
    gameNetwork().resetAchievements();
    // After the failed reset "chef" remains unlocked, and the login sends it again. That unlock is
    // left unanswered: the second reset replaces its listener, so the final answer belongs to the
    // reset.
    answer({.isError = true});
    gameNetwork().login();
    answer();
    gameNetwork().resetAchievements();
    answer();
    EXPECT_EQ(takeCalls(), "init;unlock gc.chef false;reset;login;unlock gc.chef false;reset;");
    EXPECT_EQ(gameNetwork().isAchievementUnlocked("chef"), false);
}

TEST_F(GameNetwork, ScoresAndBoardsFollowTheStore) {
    const auto callsForAScore = [&] {
        gameNetwork().postHighScore("best", 100);
        gameNetwork().showLeaderboard("best");
        return takeCalls();
    };
    // The factor of 10 applies to the gp board, so 100 is posted as 1000, and a request for one
    // board opens the whole list. On Apple the score goes out unscaled and the board itself opens.
    EXPECT_EQ(callsForAScore(), "init;gp.best 1000;boards;");
    EXPECT_THROW(gameNetwork().postHighScore("other", 1), Error);
    restartForApple();
    EXPECT_EQ(callsForAScore(), "init;gc.best 100;gc.best;");
    store = {.amazon = true};
    restart();
    // With this store no score is posted, and only the list of boards is requested.
    EXPECT_EQ(callsForAScore(), "boards;");
    restart();
    // Removed before this run first uses the network. Without a plugin even an unknown board is
    // ignored, while above it threw.
    require<Plugins>().byName.clear();
    EXPECT_NO_THROW(gameNetwork().postHighScore("other", 1));
}

TEST_F(GameNetwork, TheReporterTellsBothNetworks) {
    QBAchievementsManager manager({.achievements = {{.achievementID = "chef", .facebookURL = "url"}}});
    const auto complete = [&] { manager.forceCompleteAchievement(*manager.getAchievementsForLevel(0).at(0)); };
    require<QBAchievementsReporter>();
    bool loggedIn = true;
    require<SocialAchievements>().byVersion["QBFB-v1"] = {
        .didLogin = [&] { return loggedIn; },
        .completeAchievement = [&](const std::string& url) { service->ask(url); }};
    // Before the redirection "QBFB" does not lead to the version registered above, so only the
    // game network hears of this one.
    complete();
    answer();
    // Only while the loader sends the plain name to the version that can complete achievements.
    provide<QBRequireConfig>().redirections = {{"QBFB", "QBFB-v1"}};
    // The game network has already confirmed "chef", so this adds only the call with the URL. The
    // next two add nothing, the first because nobody is logged in, the second because the reporter
    // is shut down.
    complete();
    loggedIn = false;
    complete();
    loggedIn = true;
    require<QBAchievementsReporter>().shutdown();
    complete();
    EXPECT_EQ(takeCalls(), "init;unlock gp.chef true;url;");
}

using HighScores = GameNetwork;

TEST_F(HighScores, KeepTheLatestAndTheBestAcrossARestart) {
    for (const auto& filename : {std::optional<std::string>(), std::optional<std::string>("scores.json")}) {
        const QBHighScoresManager manager({{{"run", {.size = 3, .initialScores = {5, 30, 20, 1}}}}, filename});
        // The initial scores are sorted but not cut to the size of 3; the cut comes when a score
        // is added.
        EXPECT_THAT(manager.getHighScoresForCategory("run"), ElementsAre(30, 20, 5, 1));
        manager.addScoreToCategory("run", 25);
        manager.addScoreToCategory("run", 2);
        restart();
        // Latest scores run from newest to oldest, with 5 left over from the initial list. The
        // manager outlives the restart, so these values have to come from storage.
        EXPECT_THAT(manager.getScoresForCategory("run"), ElementsAre(2, 25, 5));
        EXPECT_THAT(manager.getHighScoresForCategory("run"), ElementsAre(30, 25, 20));
    }
}

TEST_F(HighScores, RecordsAreOrderedByTheirComparisonAndPostedByTheirKeyDespiteDamage) {
    settings().write("kHighScoresSettingsKey",
                     Json::parse(R"({"lap": {"scores": 1, "highScores": ["x"]}, "other": 2})"));
    // Lower times come first, so 7 beats the earlier 9.
    const auto isFaster = [](const Score& a, const Score& b) { return a.at("time") < b.at("time"); };
    const QBHighScoresManager manager({{{"lap", {.sort = isFaster, .leaderboard = {"best", "time"}}}}});
    manager.addScoreToCategory("lap", {{"time", 9}});
    manager.addScoreToCategory("lap", {{"time", 7}, {"name", "Ada"}});
    EXPECT_EQ(manager.getHighScoresForCategory("lap").at(0).value("name", ""), "Ada");
    // The leaderboard names "time" as the entry to post, and the gp factor of 10 turns 9 and 7
    // into 90 and 70.
    EXPECT_EQ(takeCalls(), "init;gp.best 90;gp.best 70;");
    manager.resetCategory("lap");
    EXPECT_TRUE(manager.getScoresForCategory("lap").empty());
    EXPECT_TRUE(manager.getScoresForCategory("other").empty());
}

}  // namespace
}  // namespace qb

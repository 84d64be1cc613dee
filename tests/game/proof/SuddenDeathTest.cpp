// The long form:
//   KILLS=200 bin/tests/game-proof --gtest_filter='SuddenDeath*'

#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "ProofTest.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "game/kitchen/ScreenGame.hpp"
#include "replay/VisibleText.hpp"

namespace mellotop {
namespace {

/// What the game's process tells the test, a byte each. Any other byte is the place in the book of a recipe just shown.
enum Progress : char { aboutToReveal = -1 };

void tell(int pipe, char news) { expect(::write(pipe, &news, 1) == 1, "the test has gone"); }

/// Makes new waffles until it is killed, and tells of each recipe in the very tick in which its name appears.
[[noreturn]] void discoverForever(const replay::PlayerOptions& options, int pipe) try {
    replay::Player player(options);
    Cook cook(player);
    while ((cook.recipe = Cook::nextDiscovery())) {
        cook.playUntil("step=Step13");
        player.wait(1600ms);
        tell(pipe, aboutToReveal);
        cook.playUntil("step=Step14");
        for (int tick = 0; !replay::findVisibleText(cook.recipe->name); ++tick) {
            expect(tick < 600, "'{}' is never shown", cook.recipe->name);
            player.tick();
        }
        const auto book = allRecipes();
        tell(pipe, static_cast<char>(std::ranges::find(book, cook.recipe->name, &Recipe::name) - book.begin()));
        cook.makeWaffle();
    }
    // The book is full, and the test must not wait for a reveal that never comes.
    tell(pipe, aboutToReveal);
    for (;;) ::pause();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::_Exit(EXIT_FAILURE);
}

class SuddenDeathTest : public ProofTest {
protected:
    using Clock = std::chrono::steady_clock;

    /// Kills the game `delay` after its start or, if `awaitsReveal`, after it has set out to reveal a recipe.
    /// Without a delay it is killed the moment that it has shown one.
    void playAndKill(bool awaitsReveal, std::optional<Clock::duration> delay) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const auto startedAt = Clock::now();
        const pid_t game = ::fork();
        ASSERT_NE(game, -1);
        if (game == 0) discoverForever(options_, ends[1]);
        ::close(ends[1]);

        if (awaitsReveal) hear(ends[0]);
        if (delay) {
            // The moment of the kill is what is being varied, and that is real time.
            std::this_thread::sleep_for(*delay);
        } else {
            const auto setOutAt = Clock::now();
            hear(ends[0]);
            revealTime_ = Clock::now() - setOutAt;
            waffleTime_ = Clock::now() - startedAt;
        }
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        while (hear(ends[0])) {
        }
        ::close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

    bool hear(int pipe) {
        char news = 0;
        if (::read(pipe, &news, 1) != 1) return false;
        if (news != aboutToReveal) shown_.emplace(allRecipes()[news].name);
        return true;
    }

    std::set<std::string> shown_;
    Clock::duration revealTime_{}, waffleTime_{};
};

TEST_F(SuddenDeathTest, NoRecipeThatWasShownIsLost) {
    constexpr int killsPerInstall = 40;
    std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
    const auto upTo = [&](Clock::duration most) {
        return Clock::duration(std::uniform_int_distribution<Clock::rep>(0, most.count())(dice));
    };

    for (int kill = 0; kill < numberFromEnvironment("KILLS", 4); ++kill) {
        SCOPED_TRACE(kill);
        if (kill % killsPerInstall == 0) {
            for (const auto& file : std::filesystem::directory_iterator(options_.dataFolders.documents))
                remove_all(file);
            shown_.clear();
            playAndKill(true, std::nullopt);
            ASSERT_EQ(shown_.size(), 1);
        } else if (kill % 2 == 1) {
            playAndKill(true, upTo(2 * revealTime_));
        } else {
            // Half of these fall in the start-up, which writes too.
            playAndKill(false, upTo(kill % 4 == 0 ? 2 * waffleTime_ : waffleTime_ / 10));
        }
        ASSERT_FALSE(HasFatalFailure());

        const replay::Player nextRun(options_);
        for (const std::string& recipe : shown_) ASSERT_TRUE(recipeManager().isRecipeUnlocked(recipe)) << recipe;
    }
}

}  // namespace
}  // namespace mellotop

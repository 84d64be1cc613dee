/*
 * Puts an install with one discovered recipe through a damaged, full or locked store and through
 * missing resources. The tests play on, check what the game tells the player, and then count the
 * recipes at a new start on the same data folders. The first player has to be gone by then, which
 * is why most of them keep it in an inner scope.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "ProofTest.hpp"
#include "game/catalogues/RecipeManager.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/sql/Database.hpp"
#include "replay/VisibleText.hpp"

namespace mellotop {
namespace {

namespace fs = std::filesystem;

/// While it exists, no file takes another byte.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard limit stays, because a process without
        // privileges could not raise it again.
        const rlimit nothing{0, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        // The limit is lifted before the old handler returns; the other way round, a write in
        // between could end the process.
        std::signal(SIGXFSZ, handler_);
        std::clearerr(stdout);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // Runs before the constructor's body, so the signal is already ignored when the limit falls. A
    // write then fails with an error instead of killing the process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

/// An install in which one recipe has been discovered.
class MisfortuneTest : public ProofTest {
protected:
    MisfortuneTest() {
        const replay::Player player(options_);
        recipeManager().unlockRecipe("Sweet Nut");
    }

    static void discoverOne(replay::Player& player) {
        Cook cook(player);
        cook.recipe = Cook::nextDiscovery();
        cook.makeWaffle();
    }

    int recipesAtNextStart() {
        const replay::Player player(options_);
        return recipeManager().getUnlockedRecipeCount();
    }

    /// Has the game run on a copy of its resources, made of links, that lacks the files with that extension.
    void loseResources(std::string_view extension) {
        const fs::path copy = data_.path() / "resources";
        for (const fs::path& file : fs::recursive_directory_iterator(options_.resourcesFolder)) {
            const fs::path link = copy / file.lexically_relative(options_.resourcesFolder);
            // Directories are skipped because a link to one would bring back the files that are to
            // be missing. The extension includes its dot, as in ".ogg".
            if (is_directory(file) || file.extension() == extension) continue;
            create_directories(link.parent_path());
            create_symlink(file, link);
        }
        options_.resourcesFolder = copy;
    }

    const fs::path database_ = options_.dataFolders.documents / "tables.db";
};

TEST_F(MisfortuneTest, ADamagedDatabaseIsSetAsideAndNewProgressIsKept) {
    // Opened for reading and writing, the file is not cut short: the words overwrite its beginning
    // and the rest stays.
    std::fstream(database_) << "This is no database any more.";
    const auto size = file_size(database_);
    {
        replay::Player player(options_);
        discoverOne(player);
    }
    EXPECT_EQ(recipesAtNextStart(), 1);
    EXPECT_EQ(fs::file_size(database_.string() + "-damaged"), size);
}

TEST_F(MisfortuneTest, OnAFullDiskTheGamePlaysAndSavesOnceThereIsRoom) {
    {
        std::optional<FullDisk> fullDisk(std::in_place);
        replay::Player player(options_);
        discoverOne(player);
        // What was discovered before the restart could not be saved. The count is therefore 2 and
        // not 3: the fixture's recipe and the one discovered after it.
        player.restart();
        discoverOne(player);
        EXPECT_TRUE(settings().isUnsaved());
        fullDisk.reset();
        EXPECT_TRUE(replay::findVisibleText("2/54"));
        // Saved while the game runs on, before anything else happens that would save.
        player.wait(11s);
        EXPECT_FALSE(settings().isUnsaved());
    }
    EXPECT_EQ(recipesAtNextStart(), 2);
}

TEST_F(MisfortuneTest, WhatCannotBeSavedByTheEndIsToldOnceWithTheReason) {
    for (const auto& [misfortune, reason] :
         {std::pair{"full", "no room left on the disk"}, {"locked", "another program is using the file"}}) {
        {
            std::optional<FullDisk> fullDisk;
            std::optional<Database> otherProgram;
            if (misfortune == std::string_view("full")) fullDisk.emplace();
            replay::Player player(options_);
            if (!fullDisk) {
                // The lock is taken after the game has started, whereas the full disk is there
                // from the beginning.
                otherProgram.emplace(database_);
                otherProgram->execute("BEGIN EXCLUSIVE");
            }
            discoverOne(player);
            player.quit();
            // Room comes back only after quit has failed to save, and before the screenshot, which
            // has to write a file.
            fullDisk.reset();
            EXPECT_TRUE(replay::findVisibleText("Progress not saved")) << misfortune;
            EXPECT_TRUE(replay::findVisibleText(reason)) << misfortune;
            player.shoot(std::string("unsaved-") + misfortune);
            player.tap(replay::findVisibleText("OK").value_or(engine::Point{}));
            EXPECT_FALSE(player.isRunning()) << misfortune;
            if (otherProgram) otherProgram->execute("COMMIT");
        }
        EXPECT_EQ(recipesAtNextStart(), 1) << misfortune;
    }
}

TEST_F(MisfortuneTest, WhatIsDiscoveredWhileTheDatabaseIsLockedIsAddedToWhatItHolds) {
    {
        Database otherProgram(database_);
        // The game starts without access to the recipe in the database. It has to end up with 2,
        // so writing its own single recipe over the old one would fail the test.
        otherProgram.execute("BEGIN EXCLUSIVE");
        replay::Player player(options_);
        recipeManager().unlockRecipe("Dual");
        Cook(player).playUntil("step=Step1");
        otherProgram.execute("COMMIT");
    }
    EXPECT_EQ(recipesAtNextStart(), 2);
}

TEST_F(MisfortuneTest, TheGamePlaysWithoutItsSounds) {
    loseResources(".ogg");
    replay::Player player(options_);
    discoverOne(player);
    EXPECT_TRUE(replay::findVisibleText("2/54"));
}

TEST_F(MisfortuneTest, WithoutItsPicturesTheGameSaysWhichItMissesAndQuitsKeepingItsProgress) {
    const fs::path wholeResources = options_.resourcesFolder;
    loseResources(".png");
    {
        replay::Player player(options_);
        EXPECT_THROW(player.throwIfUnhandled(), Error);
        player.tick();
        EXPECT_TRUE(replay::findVisibleText("Something is missing"));
        EXPECT_TRUE(replay::findVisibleText(".png is missing from the game's files, so the game cannot go on."));
        player.shoot("picture-missing");
        player.tap(replay::findVisibleText("Quit").value_or(engine::Point{}));
        EXPECT_FALSE(player.isRunning());
    }
    // The next start needs the pictures again, or it would stop at the same message.
    options_.resourcesFolder = wholeResources;
    EXPECT_EQ(recipesAtNextStart(), 1);
}

}  // namespace
}  // namespace mellotop

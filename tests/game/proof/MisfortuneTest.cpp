#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "ProofTest.hpp"
#include "game/catalogues/RecipeManager.hpp"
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
        const rlimit nothing{0, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
        std::clearerr(stdout);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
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
            if (is_directory(file) || file.extension() == extension) continue;
            create_directories(link.parent_path());
            create_symlink(file, link);
        }
        options_.resourcesFolder = copy;
    }

    const fs::path database_ = options_.dataFolders.documents / "tables.db";
};

TEST_F(MisfortuneTest, ADamagedDatabaseIsSetAsideAndNewProgressIsKept) {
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
        player.restart();
        discoverOne(player);
        fullDisk.reset();
        EXPECT_TRUE(replay::findVisibleText("2/54"));
    }
    EXPECT_EQ(recipesAtNextStart(), 2);
}

TEST_F(MisfortuneTest, WhatIsDiscoveredWhileTheDatabaseIsLockedIsAddedToWhatItHolds) {
    {
        Database otherProgram(database_);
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

TEST_F(MisfortuneTest, WithoutItsPicturesTheGameSaysWhichItMissesAndKeepsItsProgress) {
    const fs::path wholeResources = options_.resourcesFolder;
    loseResources(".png");
    const auto play = [this] {
        replay::Player player(options_);
        discoverOne(player);
    };
    testing::internal::CaptureStdout();
    EXPECT_THROW(play(), Error);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex("cannot load the picture [^ ]+png"));
    options_.resourcesFolder = wholeResources;
    EXPECT_EQ(recipesAtNextStart(), 1);
}

}  // namespace
}  // namespace mellotop

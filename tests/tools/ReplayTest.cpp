/*
 * Runs short replay scripts against a real player and checks how they are read, timed and drawn. A
 * script is written to a scratch folder and read back, which is where bad lines are refused;
 * `play` then runs it on a player made from `freshInstall` options. Time is virtual, so frame
 * counts and pictures can be compared exactly.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Error.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "engine/time/Timer.hpp"
#include "replay/Commands.hpp"
#include "replay/Player.hpp"

namespace replay {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ReplayTest : public testing::Test {
protected:
    // Scripts with different names lie side by side, so one can include another; the same name
    // overwrites.
    Script scriptOf(const std::string& text, const std::string& name = "test.replay") {
        std::ofstream(folder.path() / name) << text;
        return readScript(folder.path() / name);
    }

    // Each name has its own data and picture folder, so runs under different names do not share
    // saved data.
    PlayerOptions freshInstall(const std::string& name, std::uint64_t seed = 1) {
        return {.resourcesFolder = RESOURCES_FOLDER,
                .dataFolders = engine::DesktopFolders::prepare("mellotop", folder.path() / name),
                .shotsFolder = folder.path() / name,
                .screenPixels = {160, 240},
                .seed = seed};
    }

    engine::ScratchFolder folder;
};

TEST_F(ReplayTest, ABadLineIsRefusedWithItsNumber) {
    for (const char* bad : {"dance", "tap 1", "tap 1 2 3", "wait soon", "wait nan", "shot", "up 1", "end", "repeat 2",
                            "tap top+1 2", "tap 1 right", "wait bottom", "tap left*2 1", "tap left+ 1", "tap +1 1",
                            "include nothing.steps", "include test.replay"}) {
        // The comment and the blank line count too, which puts the bad line third.
        EXPECT_THAT([&] { scriptOf(std::string("# fine\n\n") + bad + "\nup\n"); },
                    ThrowsMessage<ScriptError>(HasSubstr("test.replay:3: ")))
            << bad;
    }
}

TEST_F(ReplayTest, RepeatsAndIncludesRunOnTheVirtualClock) {
    Player player(freshInstall("data"));
    scriptOf("wait 100", "pause.steps");
    play(scriptOf("repeat 2\n  repeat 3 # nested\n    include pause.steps\n  end\n  move 1 1\nend"), player);
    // A wait of 100 ms takes 6 frames and a move takes 1, so the total is 2 * (18 + 1) = 38.
    EXPECT_EQ(engine::runtime().frame(), 2 * (3 * 6 + 1));
}

TEST_F(ReplayTest, ACoordinateMeasuredFromAnEdgeFollowsTheShapeOfTheScreen) {
    PlayerOptions tall = freshInstall("tall");
    tall.screenPixels = {90, 195};  // 9:19.5, which shows 320 x 693.3 of the content
    Player player(tall);
    // The content's middle stays at y 240, so the top edge is 240 - 346.67 = -106.67 and the
    // bottom edge 480 + 106.67 = 586.67.
    const double top = 240 - 320 * 19.5 / 9 / 2;
    const struct {
        const char* line = "";
        engine::Point finger;
    } cases[] = {
        {"down left+10 bottom-20", {10, 480 - top - 20}},
        {"move right top", {320, top}},
        {"move 30.5 -7", {30.5, -7}},
        {"glide right-1 top+2 1", {319, top + 2}},
    };
    for (const auto& [line, finger] : cases) {
        play(scriptOf(line), player);
        EXPECT_NEAR(player.fingerPosition().x, finger.x, 1e-9) << line;
        EXPECT_NEAR(player.fingerPosition().y, finger.y, 1e-9) << line;
    }
}

TEST_F(ReplayTest, FailsAtAnUnmetExpectationAndAtAnUnhandledError) {
    Player player(freshInstall("data"));
    EXPECT_THAT([&] { play(scriptOf("expect step=none\nexpect step=Step99"), player); },
                ThrowsMessage<ScriptError>(HasSubstr(":2: expected 'step=Step99'")));

    engine::performWithDelay(player, engine::Millis(150), [] { throw engine::Error("burnt"); });
    EXPECT_THAT([&] { play(scriptOf("wait 100\nwait 100"), player); },
                ThrowsMessage<ScriptError>(HasSubstr(":2: unhandled error: burnt")));
}

TEST_F(ReplayTest, TheSameScriptAndSeedGiveTheSamePicture) {
    const auto pictureOf = [&](const std::string& name) {
        Player player(freshInstall(name, 7));
        play(scriptOf("wait 2000\nmonkey 60\nshot end"), player);
        return (std::ostringstream() << std::ifstream(folder.path() / name / "end.png").rdbuf()).str();
    };
    const std::string first = pictureOf("first");
    // Two unreadable files would both be empty and compare equal.
    EXPECT_FALSE(first.empty());
    // Compared as a truth value, so that a failure does not print the PNG bytes.
    EXPECT_TRUE(first == pictureOf("second"));
}

}  // namespace
}  // namespace replay

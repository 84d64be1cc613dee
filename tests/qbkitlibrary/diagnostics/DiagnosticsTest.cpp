/*
 * Checks the logger, the frame rate line and the leak detector, first in a plain run, where the
 * logger prints nothing and the line stays off the stage, then after restartInDebug(), which
 * switches them on. Results are read from the captured console, the stage and log.txt. Time comes
 * from the fixture, so tests move it with advance() instead of waiting.
 */
#include "engine/files/Files.hpp"
#include "engine/render/Graphics.hpp"
#include "qbkitlibrary/diagnostics/QBDebug.hpp"
#include "qbkitlibrary/diagnostics/QBLeakDetector.hpp"
#include "qbkitlibrary/diagnostics/QBLogger.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;
using DiagnosticsTest = LibraryTest;

TEST_F(DiagnosticsTest, ReleaseBuildsNeitherLogNorShowTheLine) {
    require<QBLogger>().error("a");
    require<QBDebug>().showFPS();
    EXPECT_THAT(console, IsEmpty());
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(DiagnosticsTest, TheLoggerPrintsEverythingAndFilesAllButTables) {
    restartInDebug();
    // The array takes number 2 with an empty text and is left out of log.txt. The null ends the
    // values, so "never" is absent from the exact file contents.
    require<QBLogger>().info("a", Json::array({1, 2}), 3, nullptr, "never");
    require<QBLogger>().log(kLoggerCritical, "b");
    EXPECT_THAT(console, IsSupersetOf({"INFO:1: a", "INFO:2: ", "INFO:3: 3", "CRITICAL:1: b"}));
    EXPECT_EQ(files().read("log.txt", Directory::documents).bytes, "a\n3\nb\n");
}

TEST(FrameTimesTest, GivesTheFiguresOfTheLatestFrames) {
    FrameTimes times;
    // With a window of three, the 500 ms frame drops out and 16, 16 and 40 remain. Their mean is
    // 72 / 3 = 24 ms, shown as 1000 / 24 = 41 fps, while the last and the longest are both 40 ms,
    // or 25 fps.
    for (const Millis time : {500ms, 16ms, 16ms, 40ms}) times.add(time, 3);
    EXPECT_EQ(times.figures().text(true), "25/25/41 fps");
    EXPECT_EQ(times.figures().text(false), "40/40/24 ms");
    EXPECT_NEAR(frameTimeColor(tickLength).g - frameTimeColor(tickLength).r, 0.81, 1e-6);
    EXPECT_NEAR(frameTimeColor(1h).r - frameTimeColor(1h).g, 0.81, 1e-3);
}

TEST_F(DiagnosticsTest, TheLineStaysInFrontAndThreeQuickTapsToggleIt) {
    restartInDebug();
    auto& debug = require<QBDebug>();
    debug.clock = now;
    debug.showFPS();
    // The new group lands in front of the line, which must climb back over it within the 1100 ms
    // below.
    newGroup();
    const auto line = debug.currentDisplayLine();
    const auto tapLine = [&](int times) {
        for (int count = 0; count < times; ++count) tap(*line);
        return line->isVisible;
    };
    EXPECT_TRUE(tapLine(2));
    // The pause also breaks the run of taps: the two before it don't count towards the next three.
    advance(1100ms);
    EXPECT_EQ(stage().childAt(2), line);
    const auto frameRate = std::dynamic_pointer_cast<Group>(line->childAt(line->numChildren()));
    EXPECT_EQ(std::dynamic_pointer_cast<Text>(frameRate->childAt(1))->text(), "60/60/60 fps");
    EXPECT_TRUE(tapLine(2));
    EXPECT_FALSE(tapLine(1));
    EXPECT_TRUE(tapLine(3));
}

TEST_F(DiagnosticsTest, KeysSwitchTheDrawModeWhileEnabled) {
    restartInDebug();
    require<QBDebug>().addDebugToggles({.wireframe = "w"});
    for (const auto& [key, mode] :
         {std::pair{"n", DrawMode::hybrid}, {"w", DrawMode::wireframe}, {"w", DrawMode::normal}}) {
        pressKey(key);
        EXPECT_EQ(drawMode(), mode);
    }
    require<QBDebug>().setEnabled(false);
    pressKey("w");
    EXPECT_EQ(drawMode(), DrawMode::normal);
}

TEST_F(DiagnosticsTest, TheLeakDetectorReportsOnlyWhatStillExists) {
    QBLeakDetector detector;
    Owner kept;
    Owner untracked;
    detector.track(kept);
    detector.track(kept);
    detector.track(untracked);
    // The temporary dies at the end of this statement, so it must not be reported.
    detector.track(Owner());
    detector.untrack(untracked);
    std::vector<const Owner*> reported;
    detector.start({.print = [&](const Owner& object) { reported.push_back(&object); }});
    detector.start({.delay = 1ms});
    advance(1100ms);
    detector.stop();
    advance(1s);
    // Tracking kept twice still counts as one object, as the printed 1 shows, so its two entries
    // come from two reports.
    EXPECT_THAT(reported, ElementsAre(&kept, &kept));
    EXPECT_TRUE(printed("Script objects tracked:\t1"));
}

}  // namespace
}  // namespace qb

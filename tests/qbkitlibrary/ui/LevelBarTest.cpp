/*
 * Checks a level bar whose fill slides sideways under a mask, one queued move after another. Moves
 * are timed against a rate of 12 ms for each percent, sounds are judged by recording the loopback
 * output, and callbacks report through the fixture's log. Pausing, stopping and levelling up are
 * tested for what they leave behind.
 */
#include "UiTest.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "support/engine/Listening.hpp"

namespace qb {
namespace {

class LevelBarTest : public UiTest {
protected:
    // With minX at -100 the fill's x is the percentage less 100: 25 percent stands at -75, a full
    // bar at 0.
    static Ref<LevelBar> newBar(double percent) {
        const LevelBarStyle style{.background = frame("up"), .fill = frame("down")};
        return QBStyle::newLevelBar({.style = style, .initialPercent = percent, .minX = -100});
    }
};

TEST_F(LevelBarTest, MovesWaitForTheirTurnAndTakeTwelveMillisecondsAPercent) {
    const auto bar = newBar(25);
    EXPECT_EQ(bar->fill()->x, -75);
    const Point label = bar->levelTextLabel()->localToContent();
    bar->setPercentComplete(75);
    bar->setPercentComplete({.percent = 30, .onStart = note("down")});
    bar->setPercentComplete(40, note("up"));

    // From 25 to 75 is 50 percent, 600 ms, so half of it is done here and the fill is at -50. The
    // last move, 30 to 40, takes 120 ms. All three end within 800 ms because the drop from 75 to
    // 30 does not take the 540 ms that a rise of that size would.
    advance(300ms);
    EXPECT_NEAR(bar->fill()->x, -50, 2);
    EXPECT_THAT(log, IsEmpty());
    advance(500ms);
    EXPECT_THAT(log, ElementsAre("down", "up"));
    EXPECT_EQ(bar->fill()->x, -60);
    EXPECT_EQ(bar->levelTextLabel()->localToContent(), label);
}

// Centring the bar on bounds that count the fill, most of which the mask hides, would move the label and the frame
// by half of every move of the fill.
TEST_F(LevelBarTest, TheBarStandsStillWhileItsFillSlidesUnderTheMask) {
    const auto bar = newBar(0);
    const auto frame = bar->childAt(2);
    const std::pair before{bar->levelTextLabel()->localToContent(), frame->localToContent()};
    bar->setPercentComplete(100);
    // A full run needs 1200 ms, so the fill has come to rest.
    advance(2s);
    EXPECT_EQ(bar->fill()->x, 0);
    EXPECT_EQ(std::pair(bar->levelTextLabel()->localToContent(), frame->localToContent()), before);
}

TEST_F(LevelBarTest, ALevelUpFillsWithItsSoundShowsTheLevelAndEmpties) {
    provideLoopbackAudio();
    writeResource("bar.wav", toneFile(600, 3s));
    const auto bar = newBar(40);
    bar->levelUp({.level = 2, .callback = note("done"), .barSound = newSound({.file = "bar.wav"})});
    // Filling from 40 takes 60 times 12, or 720 ms, so the old level and the sound are still there
    // at 700.
    advance(700ms);
    EXPECT_EQ(bar->levelTextLabel()->text(), "LEVEL 01");
    EXPECT_GT(takeRecording().levelOf(600), 0.5);

    advance(100ms);
    EXPECT_EQ(bar->levelTextLabel()->text(), "LEVEL 02");
    EXPECT_EQ(bar->fill()->x, -100);
    EXPECT_THAT(log, ElementsAre("done"));
    // Throws away what was recorded so far, so that the last check hears the final 100 ms alone.
    // The tone lasts 3 s and would still be sounding had the bar not ended it.
    takeRecording();
    advance(100ms);
    EXPECT_LT(takeRecording().levelOf(600), 0.01);
}

TEST_F(LevelBarTest, EverySoundThatItPlayedIsKeptInOrder) {
    provideLoopbackAudio();
    writeResource("low.wav", toneFile(300, 100ms));
    writeResource("high.wav", toneFile(900, 100ms));
    const auto low = newSound({.file = "low.wav"});
    const auto high = newSound({.file = "high.wav"});
    const auto bar = newBar(0);
    for (const auto& [percent, sound] : {std::pair{10, high}, {20, low}, {30, high}}) {
        bar->setPercentComplete({.percent = static_cast<double>(percent), .sound = sound});
    }
    advance(1s);
    // The high sound is listed twice: repeats are kept, not merged.
    EXPECT_THAT(bar->sounds(), ElementsAre(high, low, high));
}

TEST_F(LevelBarTest, APausedBarStandsStillAndAStoppedOneCanBeUsedAgain) {
    const auto bar = newBar(0);
    bar->setPercentComplete(50, note("cancelled"));
    bar->setPercentComplete(90, note("dropped"));
    bar->pause();
    advance(1s);
    EXPECT_EQ(bar->fill()->x, -100);

    // Stopping drops both waiting moves without their callbacks and lifts the pause, so the next
    // move runs from 0 to 60.
    bar->stop();
    bar->setPercentComplete(60);
    advance(2s);
    EXPECT_EQ(bar->fill()->x, -40);
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace qb

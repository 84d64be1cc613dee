/*
 * Draws texts through the renderer and measures what reaches the screen. ink() turns the lit
 * pixels of a screenshot into bounds in content coordinates, and the tests hold these against the
 * box, alignment and bounds of the text object. As ink() sees the whole screen, a test has to
 * remove a text, or finish measuring, before it adds another. Line breaking is checked without
 * rendering, with a plain predicate that says what fits.
 */
#include <chrono>
#include <thread>

#include "RenderTest.hpp"
#include "engine/display/Text.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/text/LineBreaking.hpp"

namespace engine {
namespace {

using TextTest = RenderTest;

/// What is lit on the screen, in content coordinates.
Bounds ink() {
    const Bitmap screen = screenshot();
    std::vector<Point> lit;
    for (int y = 0; y < screen.size.height; ++y) {
        for (int x = 0; x < screen.size.width; ++x) {
            // A pixel counts at its centre and only from about half brightness on, so faint
            // antialiased rims do not widen the ink.
            if (screen.at(x, y).r > 128) lit.push_back(viewport().pixelToContent({x + 0.5, y + 0.5}));
        }
    }
    // A dark screen gives empty bounds, which the test of the missing font counts on.
    return lit.empty() ? Bounds{} : Bounds::of(lit);
}

TEST(LineBreaking, BreaksAtLineFeedsThenWordsThenSlashesThenCharacters) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {""}},
        {"a b c d e", {"a b c", "d e"}},
        {"one   two", {"one", "two"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
        {"a strawberry", {"a", "straw", "berry"}},
        {"ããã", {"ãã", "ã"}},
        {"in ab/cd/ef", {"in", "ab/", "cd/ef"}},
        {"a/b/cdefgh/i", {"a/b/", "cdefg", "h/i"}},
        {"to a/b/c", {"to", "a/b/c"}},
    };
    // A line holds five bytes, not five characters: "ã" takes two bytes, so two fit and a third
    // does not. A word moves whole to the next line before it is split, as "to a/b/c" shows,
    // although "to a/" would fit.
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(breakLines(text, [](const std::string& line) { return line.size() <= 5; }), lines);
    }
    // Even if nothing fits, each line takes one character, so the breaking comes to an end.
    EXPECT_THAT(breakLines("ab", [](const std::string&) { return false; }), testing::ElementsAre("a", "b"));
}

TEST_F(TextTest, ItsBoundsFitItsInkAndFollowItsText) {
    const auto text = newText({.text = "Hi", .x = 160, .y = 240, .font = "magical", .fontSize = 40});
    const double shortWidth = ink().width();
    text->setText("Hi, Waffle");

    const Bounds lit = ink();
    EXPECT_GT(lit.width(), 3 * shortWidth);
    EXPECT_NEAR(lit.xMin, text->contentBounds().xMin, 3);
    EXPECT_NEAR(lit.xMax, text->contentBounds().xMax, 3);
    EXPECT_NEAR(lit.center().y, 240, 5);
    EXPECT_NE(newText({.text = text->text(), .font = "Leckerli One", .fontSize = 40})->width(), text->width());
}

TEST_F(TextTest, TheSystemsBoldFontIsNoneOfTheResources) {
    const auto measure = [](std::string_view font) {
        return newText({.text = "Hi, Waffle", .font = std::string(font), .fontSize = 40})->width();
    };
    EXPECT_NE(measure(boldSystemFont), measure(""));
    EXPECT_NE(measure(boldSystemFont), measure("Leckerli One"));
    EXPECT_FALSE(printed("WARNING : Fonts"));
}

TEST_F(TextTest, WrapsAndAlignsInItsBox) {
    // A box 120 wide around x = 160 runs from 100 to 220, so the left edge, centre and right edge
    // of the ink are due at 100, 160 and 220.
    for (const auto& [align, side] :
         {std::pair{TextAlign::left, 0.0}, {TextAlign::center, 0.5}, {TextAlign::right, 1}}) {
        const auto text =
            newText({.text = "waffle waffle", .x = 160, .y = 240, .width = 120, .fontSize = 30, .align = align});
        EXPECT_EQ(text->lines().size(), 2);
        EXPECT_NEAR(ink().at({side, 0}).x, 100 + 120 * side, 2);
        text->removeSelf();
    }
    newText({.text = "H\nH\nH", .x = 160, .y = 240, .width = 120, .height = 55, .fontSize = 30});
    EXPECT_NEAR(ink().yMax, 240 + 55 / 2.0, 1);
}

TEST_F(TextTest, StaysSharpWhenEnlarged) {
    const auto text = newText({.text = "l", .x = 160, .y = 240, .fontSize = 10});
    // Painting once at the small size first makes the enlarging act on a text that has already
    // been drawn.
    screenshot();
    text->setScale(20);

    const Bitmap screen = screenshot();
    int solid = 0;
    int blurred = 0;
    for (int x = 0; x < screen.size.width; ++x) {
        const int level = screen.at(x, 480).r;
        solid += level == 255 ? 1 : 0;
        blurred += level > 0 && level < 255 ? 1 : 0;
    }
    EXPECT_GT(solid, 30);
    // Four grey pixels leave two for each side of the stem; a small picture stretched twentyfold
    // would have wider ramps.
    EXPECT_LE(blurred, 4);
}

TEST_F(TextTest, EnlargedWhilePicturesComeAheadItShowsAsItWasUntilItIsPaintedAnewOnAnotherThread) {
    require<Textures>().decodesAhead = true;
    const auto text = newText({.text = "l", .x = 160, .y = 240, .fontSize = 10});
    screenshot();
    text->setScale(20);

    bool isSharp = false;
    // The new picture arrives at no fixed frame, so the loop polls, with a limit that keeps a
    // failure from hanging.
    for (int frame = 0; frame < 1000 && !isSharp; ++frame) {
        const Bitmap screen = screenshot();
        int lit = 0;
        int blurred = 0;
        for (int x = 0; x < screen.size.width; ++x) {
            const int level = screen.at(x, 480).r;
            lit += level > 0 ? 1 : 0;
            blurred += level > 0 && level < 255 ? 1 : 0;
        }
        // The old, blurred picture must fill the gap in each frame until the sharp one is there.
        ASSERT_GT(lit, 30) << "missing in frame " << frame;
        isSharp = blurred <= 4;
        if (!isSharp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(isSharp);
}

TEST_F(TextTest, SurvivesBrokenTextAndAMissingFont) {
    // The byte ff never occurs in UTF-8, c3 lacks its second byte, and 80 has no lead byte.
    newText({.text = "\xff\xc3 \x80", .width = 5});
    newText({.text = "huge", .fontSize = 5000});
    screenshot();

    removeResource("Fonts/Dosis-ExtraBold.otf");
    restart();
    // Without its font the text still has a width for layout, though it draws nothing.
    EXPECT_GT(newText({.text = "waffle", .x = 160, .y = 240})->width(), 0);
    EXPECT_EQ(ink(), Bounds{});
    EXPECT_TRUE(printed("cannot load the font"));
}

}  // namespace
}  // namespace engine

/*
 * Checks how bitmap fonts are read, how their strings are laid out and coloured, and when labels
 * and particles use them. The fixture writes a tiny font description before each test, and the
 * expected boxes are sums of its numbers. A string holds a group for each line, and a line an
 * image for each glyph drawn; both are reached by child indices that start at 1. Text made through
 * QBText turns to bitmap fonts only after overwriteDisplayNewText(), so the order of calls matters
 * there.
 */
#include "UiTest.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"
#include "qbkitlibrary/ui/fonts/QBBitmapText.hpp"
#include "qbkitlibrary/ui/legacy/QBUI.hpp"

namespace qb {
namespace {

// At size 21 the glyphs have their own size: "a" is 20 wide, "i" and "é" are 15; "_" lies wholly below the base line.
const std::string fontHead = R"(info face="Two words" size=24 padding=0,0,0,0 outline=0
  common lineHeight=30 base=20 scaleW=256 scaleH=256
page id=0 file="Icon.png"
)";
// Kept apart from the head so that a test can put other lines after a valid head. The kerning pair
// pulls an "i" that follows an "a" back by 2, so it starts at 18 instead of 20. The space has no
// picture, only an advance of 5.
const std::string fontGlyphs = R"(char id=97 x=0 y=0 width=20 height=24 xoffset=0 yoffset=0 xadvance=20 page=0
char id=105 x=20 y=0 width=15 height=24 xoffset=0 yoffset=0 xadvance=15 page=0
char id=233 x=40 y=0 width=15 height=20 xoffset=0 yoffset=4 xadvance=15 page=0
char id=95 x=60 y=0 width=20 height=4 xoffset=0 yoffset=22 xadvance=20 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0
kerning first=97 second=105 amount=-2
)";

class BitmapFontTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writeResource("Test.fnt", fontHead + fontGlyphs);
    }

    static QBBitmapText& fonts() { return require<QBBitmapText>(); }
    // Font and size are overwritten here, so setting them in the params has no effect. The top
    // left anchor makes the expected boxes start at 0, 0.
    static Ref<BitmapString> newString(BitmapStringParams params) {
        params.font = fonts().loadFont("Test");
        params.fontSize = 21;
        auto string = bmf::newString(params);
        string->setAnchor(ReferencePoint::topLeft);
        return string;
    }
    // Stops before the last child, which is not a line: a string of two lines has three children.
    // Spaces are not counted, as they add no image.
    static std::vector<int> glyphsPerLine(const Group& string) {
        std::vector<int> counts;
        for (int line = 1; line < string.numChildren(); ++line)
            counts.push_back(child<Group>(string, line)->numChildren());
        return counts;
    }
};

// The "?" is skipped without breaking the pair around it, so the "i" still starts at 20 - 2 = 18.
// It ends at 33, the space leads to 38, and there the "é" follows, since neither the stray \xff
// nor the lead byte cut off at the end takes any room.
TEST_F(BitmapFontTest, GlyphsAreKernedAndWhatTheFontLacksIsSkipped) {
    const auto string = newString({.text = "a?i \xff\xc3\xa9\xc3"});
    EXPECT_THAT(child<Group>(*string, 1)->children(),
                ElementsAre(covers(0, 0, 20, 24), covers(18, 0, 33, 24), covers(38, 4, 53, 24)));
}

// The text is joined from two literals because "a" is a hex digit: written in one, it would be
// read as part of the \x82 escape.
TEST_F(BitmapFontTest, ABrokenCharacterEndsBeforeTheNextOneButCountsTheBytesItsLeadByteAnnounces) {
    // The broken three-byte character draws nothing and leaves the kerning of the "a" after it with the "i" alone;
    // counting its three bytes, that "a" is the fifth.
    const std::string broken = std::string("a\xe2\x82") + "ai";
    const auto line = child<Group>(*newString({.text = broken, .colorForCharacter = {{5, kRed}}}), 1);
    ASSERT_THAT(line->children(), ElementsAre(covers(0, 0, 20, 24), covers(20, 0, 40, 24), covers(38, 0, 53, 24)));
    EXPECT_THAT((std::vector{child<Image>(*line, 1)->fillColor(), child<Image>(*line, 2)->fillColor(),
                             child<Image>(*line, 3)->fillColor()}),
                ElementsAre(Color{}, kRed, Color{}));
}

// The lone "_" would start at its yoffset of 22 but is raised to the base line at 20. In "a_" the
// "a" reaches above that line, so the word stays put and its "_" covers 22 to 26.
TEST_F(BitmapFontTest, AWordWhollyBelowTheBaseLineHasItsTopOnIt) {
    EXPECT_THAT(
        child<Group>(*newString({.text = "a _ a_"}), 1)->children(),
        ElementsAre(covers(0, 0, 20, 24), covers(25, 20, 45, 24), covers(50, 0, 70, 24), covers(70, 22, 90, 26)));
}

// A new maximum width or height is only stored, so the six glyphs stay on one line until something
// lays the string out again. setSize() does so even with the size unchanged. Then 60 + 5 + 60 =
// 125 exceeds 100 and the second word wraps, and the string covers the whole box, not just its
// text.
TEST_F(BitmapFontTest, ABoxSetLaterCountsFromTheNextLayoutAndEveryPropertyReadsBack) {
    const auto string = newString({.text = "aaa aaa"});
    EXPECT_EQ(string->font(), fonts().loadFont("Test"));
    EXPECT_EQ(string->size(), 21);
    EXPECT_EQ(string->align(), TextAlign::left);
    EXPECT_EQ(string->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(string->maxWidth(), std::nullopt);

    string->setMaxWidth(100);
    string->setMaxHeight(80);
    EXPECT_EQ(string->maxWidth(), 100);
    EXPECT_EQ(string->maxHeight(), 80);
    EXPECT_THAT(glyphsPerLine(*string), ElementsAre(6));
    string->setSize(21);
    EXPECT_THAT(glyphsPerLine(*string), ElementsAre(3, 3));
    EXPECT_THAT(string, covers(0, 0, 100, 80));
}

// Ten "i" make a word of 150, which has to be broken: six take 90, a seventh would need 105. A
// newline at the end still opens a line, so the height is 30 + 24 = 54.
TEST_F(BitmapFontTest, WordsWrapWholeUnlessOneIsWiderThanTheBox) {
    EXPECT_THAT(glyphsPerLine(*newString({.text = "aaa aaa", .width = 100})), ElementsAre(3, 3));
    EXPECT_THAT(glyphsPerLine(*newString({.text = "iiiiiiiiii", .width = 100})), ElementsAre(6, 4));
    EXPECT_THAT(newString({.text = "a\n"}), covers(0, 0, 20, 54));
}

// The line is 24 high in a box of 50, which leaves (50 - 24) / 2 = 13 above it. Across, 100 - 20 =
// 80 is left over: all of it goes before a right-aligned line, half before a centred one. Unlike a
// new maximum width, setAlign() takes effect at once.
TEST_F(BitmapFontTest, LinesAreAlignedAndCentredInTheirBox) {
    const auto string = newString({.text = "a", .width = 100, .height = 50, .align = TextAlign::right});
    EXPECT_THAT(string->childAt(1), covers(80, 13, 100, 37));
    string->setAlign(TextAlign::center);
    EXPECT_THAT(string->childAt(1), covers(40, 13, 60, 37));
    EXPECT_THAT(string, covers(0, 0, 100, 50));
}

// The colour belongs to the position in the text and not to the glyph, so the second character of
// the new text is red again while the first takes the fill.
TEST_F(BitmapFontTest, ACharactersOwnColourOutlastsTheFill) {
    const auto string = newString({.text = "aa", .colorForCharacter = {{2, kRed}}});
    string->setFillColor(kBlue);
    string->setText("ii");
    EXPECT_EQ(child<Image>(*child<Group>(*string, 1), 1)->fillColor(), kBlue);
    EXPECT_EQ(child<Image>(*child<Group>(*string, 1), 2)->fillColor(), kRed);
}

// The head declares page 0 alone, so a glyph on page 7 has no picture to come from. For each tail
// load() throws, while loadFont() turns the same failure into null. A head without any glyphs is
// no error: load() then returns null itself.
TEST_F(BitmapFontTest, AMalformedFileIsAnError) {
    const std::string glyph = "char id=1 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=5 ";
    for (const std::string& tail :
         {glyph + "page=7", glyph + "page=-1", glyph + "page=1e99", glyph + "page=x", glyph + "page=\"",
          glyph + "= page=0", fontGlyphs + "common base=0", fontGlyphs + "page id=0 file=\"../../etc/passwd\""}) {
        writeResource("Bad.fnt", fontHead + tail);
        EXPECT_THROW(bmf::load("Bad.fnt"), Error) << tail;
        EXPECT_EQ(fonts().loadFont("Bad"), nullptr);
    }
    writeResource("Bad.fnt", fontHead);
    EXPECT_EQ(bmf::load("Bad.fnt"), nullptr);
}

// The first look for "Late" has to come before its file is written: the failure is remembered, and
// the file is not noticed when it appears. An explicit loadFont() tries again, and labels find the
// font from then on.
TEST_F(BitmapFontTest, LabelsUseBitmapFontsOnceAskedToAndTryEachNameOnce) {
    const auto isBitmap = [](const std::string& font) {
        return std::holds_alternative<Ref<BitmapString>>(QBText::newText({.label = "a", .font = font})->main());
    };
    EXPECT_FALSE(isBitmap("Test"));
    fonts().overwriteDisplayNewText();
    EXPECT_TRUE(isBitmap("Test"));
    EXPECT_FALSE(isBitmap("Late"));
    writeResource("Late.fnt", fontHead + fontGlyphs);
    EXPECT_FALSE(isBitmap("Late"));
    fonts().loadFont("Late");
    EXPECT_TRUE(isBitmap("Late"));
}

TEST_F(BitmapFontTest, TextParticlesUseBitmapFontsToo) {
    fonts().overwriteDisplayNewText();
    particles().CreateParticleType("letter", {.text = "a", .font = "Test", .colorStart = kRed});
    particles().CreateEmitter("letters", {.x = 100, .y = 100});
    particles().AttachParticleType("letters", "letter", {.emissionRate = 1});
    particles().StartEmitter("letters", true);
    particles().StartAutoUpdate();
    tick();
    ASSERT_TRUE(particles().GetParticle(1));
    // The cast gives null for any other kind of object, so the check after it is what proves that
    // the particle is a bitmap string.
    const auto text = std::dynamic_pointer_cast<BitmapString>(particles().GetParticle(1)->object);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->fillColor(), kRed);
}

// Only the shape turns red. Both labels keep the default colour, so the function must recognise a
// bitmap string as text as well as an ordinary label.
TEST_F(BitmapFontTest, LabelsOfEitherKindCountAsTextsWhenAGroupIsColoured) {
    fonts().overwriteDisplayNewText();
    const auto group = newGroup();
    const auto shape = group->add(newRect({}, {10, 10}));
    const auto plain = group->add(QBText::newShadowText({.label = "a"}));
    const auto pictured = group->add(QBText::newText({.label = "a", .font = "Test"}));
    QBGraphicsUtils::setGroupFillColorNoText(*group, kRed);
    EXPECT_THAT((std::vector{shape->fillColor(), plain->fillColor(), pictured->fillColor()}),
                ElementsAre(kRed, Color{}, Color{}));
}

// The values for 2x apply here, so the 9 must not show up in the sum. The first "a" takes 20 + 2,
// the space 8 in place of the font's 5, and the last "a" 20 with no spacing after it. That makes
// 50, halved to 25 until the text scale is 2.
TEST_F(BitmapFontTest, ABitmapLabelTakesTheSpacingOfItsScreen) {
    provide<ConfigBitmapLabels>().fonts["Test"] = {.charSpacing = 9, .charSpacing2x = 2, .spaceWidth2x = 8};
    const auto label = QBUI::createBitmapLabel({.fontName = "Test", .text = "a a"});
    EXPECT_EQ(label->contentWidth(), (22 + 8 + 20) / 2);
    label->setTextScale(2);
    EXPECT_EQ(label->contentWidth(), 22 + 8 + 20);
}

}  // namespace
}  // namespace qb

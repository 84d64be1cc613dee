/*
 * Packs one small font source per call into a temporary folder and checks the description and page
 * that come out. `packFont` writes the source and runs the packer; `records` then reads the
 * description back as maps of numbers, which are held against the pixels of the page. Later calls
 * in a test reuse the same folders, which is what the rebuild test depends on.
 */
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "PackerFixture.hpp"
#include "packer/Bitmap.hpp"

namespace packer {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The numbers of one line of a font description, by key.
using Fields = std::map<std::string, int>;

class BitmapFontTest : public PackerFixture {
protected:
    Report packFont(const std::string& face, int size, const std::string& ranges) const {
        // `ranges` is spliced in as raw JSON, so a test can also pass text that does not parse.
        writeArt("fonts/Fonts/Round.json",
                 fmt::format(R"({{"face": "{}", "size": {}, "ranges": {}}})", face, size, ranges));
        return packArt();
    }

    std::vector<Fields> records(const std::string& tag) const {
        std::vector<Fields> found;
        std::ifstream description(out / "Fonts/Round.fnt");
        for (std::string line; std::getline(description, line);) {
            // The space keeps "char" from also matching a "chars" line.
            if (!line.starts_with(tag + " ")) continue;
            Fields& fields = found.emplace_back();
            std::istringstream pairs(line.substr(tag.size()));
            // Reads " id=65 x=3" as {id: 65, x: 3}. A value that is not a number stops the loop,
            // and its key is left at 0.
            for (std::string key; std::getline(pairs >> std::ws, key, '=');) pairs >> fields[key];
        }
        return found;
    }
};

TEST_F(BitmapFontTest, EachRecordFramesItsGlyphAndNoInkLiesOutside) {
    ASSERT_THAT(packFont("Dosis-ExtraBold", 48, "[[32, 126], [192, 255]]").errors, IsEmpty());
    const Bitmap page = Bitmap::load(out / "Fonts/Round.png");
    Fields common = records("common").at(0);
    EXPECT_EQ(page.size(), (Size{common["scaleW"], common["scaleH"]}));

    const auto inkIn = [&](Rect area) {
        int count = 0;
        for (int y = area.y; y < area.bottom(); ++y) {
            for (int x = area.x; x < area.right(); ++x) count += page.pixel(x, y) != 0;
        }
        return count;
    };
    std::map<int, Fields> glyphs;
    int framed = 0;
    for (Fields& glyph : records("char")) {
        const int ink = inkIn({glyph["x"], glyph["y"], glyph["width"], glyph["height"]});
        // The space is the one character of these ranges that leaves no ink.
        EXPECT_EQ(ink == 0, glyph["id"] == ' ') << glyph["id"];
        EXPECT_GT(glyph["xadvance"], 0) << glyph["id"];
        framed += ink;
        glyphs[glyph["id"]] = glyph;
    }
    EXPECT_EQ(glyphs.size(), 95 + 64);
    // Ink outside the records would make the page's count larger, and ink shared by overlapping
    // records would make `framed` larger.
    EXPECT_EQ(framed, inkIn({0, 0, page.size().width, page.size().height}));

    EXPECT_NEAR(glyphs['H']["yoffset"] + glyphs['H']["height"], common["base"], 1);
    EXPECT_GT(glyphs['g']["yoffset"] + glyphs['g']["height"], common["base"] + 5);
}

TEST_F(BitmapFontTest, KernsPairsButDoesNotMistakeALigatureForOne) {
    packFont("Dosis-ExtraBold", 48, "[[65, 122]]");
    std::map<std::pair<int, int>, int> amounts;
    // A pair without a record reads as 0 below, so AV needs a real record while fi passes without
    // one.
    for (Fields& pair : records("kerning")) amounts[{pair["first"], pair["second"]}] = pair["amount"];
    EXPECT_LT((amounts[{'A', 'V'}]), 0);
    EXPECT_NEAR((amounts[{'f', 'i'}]), 0, 1);
}

TEST_F(BitmapFontTest, IsRemadeOnlyWhenItsSourceChanges) {
    packFont("Dosis-ExtraBold", 20, "[[48, 57]]");
    EXPECT_EQ(packFont("Dosis-ExtraBold", 20, "[[48, 57]]").upToDate, 1);
    EXPECT_EQ(packFont("Dosis-ExtraBold", 24, "[[48, 57]]").upToDate, 0);
    EXPECT_EQ(packFont("Dosis-ExtraBold", 24, "[[48, 58]]").upToDate, 0);
}

TEST_F(BitmapFontTest, NamesTheFileAndTheFault) {
    // Each case breaks one thing: 26085 is U+65E5, for example, and [57, 48] runs backwards and so
    // is empty.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"NoSuch-Font", 20, "[[48, 57]]", "not installed"},
        {"Dosis-ExtraBold", 20, "[[26085, 26085]]", "lacks U+65E5"},
        {"Dosis-ExtraBold", 20, "[[0, 57]]", "not printable"},
        {"Dosis-ExtraBold", 20, "[[57, 48]]", "no character"},
        {"Dosis-ExtraBold", 0, "[[48, 57]]", "no usable size"},
        {"Dosis-ExtraBold", 2000, "[[48, 57]]", "do not fit"},
        {"Dosis-ExtraBold", 20, "[[48", "parse error"}};
    for (const auto& [face, size, ranges, fault] : cases) {
        EXPECT_THAT(packFont(face, size, ranges).errors, ElementsAre(AllOf(HasSubstr("Round.json"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace packer

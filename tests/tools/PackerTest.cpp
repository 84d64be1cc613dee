/*
 * Writes small SVG sources into the art folder, packs them, and looks at the descriptions, pixels
 * and error messages that come out. `svg` and `frame` build the sources as text; `record` finds a
 * frame's entry in a description, and `pixel` uses it to read the picture relative to the frame.
 * The rebuild tests begin with two sheets already packed, change something on disk or in the
 * options, and pack again to see which sources are built.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "PackerFixture.hpp"
#include "packer/Bitmap.hpp"

namespace packer {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Alpha stands in the top byte, then red, green and blue.
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;

const std::string solid = R"(<rect width="100%" height="100%" fill="red"/>)";

std::string svg(const std::string& content, const std::string& attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, content);
}

/// Its x and y are far from zero, since they must not matter.
std::string frame(const std::string& name, const std::string& content,
                  const std::string& attributes = R"(width="20" height="10")") {
    return fmt::format(R"(<svg data-frame="{}" x="300" y="70" {}>{}</svg>)", name, attributes, content);
}

class PackerTest : public PackerFixture {
protected:
    json data(const std::string& stem) const { return json::parse(std::ifstream(out / (stem + ".json"))); }

    json record(const std::string& stem, const std::string& name) const {
        const json all = data(stem);
        // Frame numbers count from 1, hence the subtraction.
        return all["sheet"]["frames"].at(all["frameIndex"].at(name).get<int>() - 1);
    }

    /// The pixel at (x, y) of a frame's stored rectangle.
    std::uint32_t pixel(const std::string& stem, const std::string& name, int x, int y) const {
        const json place = record(stem, name);
        // The offsets may be negative or past the frame's size, which is how the padding test
        // reads the pixels around a frame.
        return Bitmap::load(out / (stem + ".png")).pixel(place["x"].get<int>() + x, place["y"].get<int>() + y);
    }
};

TEST_F(PackerTest, NumbersFramesInByteOrder) {
    std::string frames;
    // In byte order '1' < '2' < 'Z' < '_' < 'a', so b10 comes before b2. The names are written in
    // another order, so the source's order cannot pass for it.
    for (const char* name : {"b2", "b_", "ba", "b10", "bZ"}) frames += frame(name, solid);
    writeArt("sheets/A-sheet.svg", svg(frames));

    ASSERT_THAT(packArt().errors, IsEmpty());
    EXPECT_EQ(data("A-sheet")["frameIndex"], (json{{"b10", 1}, {"b2", 2}, {"bZ", 3}, {"b_", 4}, {"ba", 5}}));
}

TEST_F(PackerTest, TrimsToTheInkAndOneClearPointUnlessToldNotTo) {
    const std::string dot = R"(<rect x="5" y="4" width="3" height="2" fill="red"/>)";
    writeArt("sheets/A-sheet.svg",
             svg(frame("dot", dot) + frame("whole", dot, R"(width="20" height="10" data-trim="no")")));
    ASSERT_THAT(packArt().errors, IsEmpty());

    // The ink at 5, 4 of size 3 by 2 grows by one point on each side to 4, 3 of size 5 by 4. At
    // scale 2 that is 8, 6 of size 10 by 8, out of 40 by 20. The place on the sheet is the
    // packer's choice, so x and y are dropped.
    json trimmed = record("A-sheet-ipad", "dot");
    trimmed.erase("x");
    trimmed.erase("y");
    EXPECT_EQ(trimmed, json::parse(R"({"width": 10, "height": 8, "sourceX": 8, "sourceY": 6,
                                       "sourceWidth": 40, "sourceHeight": 20})"));
    // The clear point is two pixels wide at this scale, so ink begins at 2, 2.
    EXPECT_EQ(pixel("A-sheet-ipad", "dot", 1, 1), 0u);
    EXPECT_EQ(pixel("A-sheet-ipad", "dot", 2, 2), red);
    EXPECT_FALSE(record("A-sheet", "whole").contains("sourceX"));
    EXPECT_EQ(pixel("A-sheet", "whole", 5, 4), red);
}

TEST_F(PackerTest, RepeatsEdgesIntoThePaddingSoThatNeighboursDoNotBleed) {
    writeArt("sheets/A-sheet.svg",
             svg(frame("a", solid) + frame("b", R"(<rect width="20" height="10" fill="blue"/>)")));
    writeArt("sheets/Tile-sheet.svg", svg(frame("tile", solid), R"(data-pad="no")"));
    ASSERT_THAT(packArt().errors, IsEmpty());

    for (const auto& [name, colour] : {std::pair{"a", red}, {"b", blue}}) {
        // Both points lie just outside the 20 by 10 frame, diagonally off its corners.
        EXPECT_EQ(pixel("A-sheet", name, -1, -1), colour);
        EXPECT_EQ(pixel("A-sheet", name, 20, 10), colour);
    }
    EXPECT_EQ(Bitmap::load(out / "Tile-sheet.png").size(), (Size{20, 10}));
}

TEST_F(PackerTest, FollowsReferencesAcrossFilesWithoutMixingUpTheirIds) {
    // Both paint files use the id "paint", and the sheet has a "half" of its own besides the one
    // in box.svg. `{paint}` takes the frame's data-paint, so the left half of the box is lime or
    // blue. The right half names no fill and inherits red from the sheet's root.
    writeArt("shared/paints/lime.svg", svg(R"(<linearGradient id="paint"><stop stop-color="lime"/></linearGradient>)"));
    writeArt("shared/paints/blue.svg", svg(R"(<linearGradient id="paint"><stop stop-color="blue"/></linearGradient>)"));
    writeArt("shared/box.svg", svg(R"x(<rect id="half" width="10" height="10"/>
        <g id="box"><use href="#half" fill="url('paints/{paint}.svg#paint')"/><use href="#half" x="10"/></g>)x"));
    const std::string box = R"(<use href="../shared/box.svg#box"/>)";
    writeArt("sheets/A-sheet.svg", svg(R"(<defs><circle id="half" r="1"/></defs>)" +
                                           frame("a", box, R"(width="20" height="10" data-paint="lime")") +
                                           frame("b", box, R"(width="20" height="10" data-paint="blue")"),
                                       R"(fill="red")"));

    ASSERT_THAT(packArt().errors, IsEmpty());
    EXPECT_EQ(pixel("A-sheet", "a", 5, 5), green);
    EXPECT_EQ(pixel("A-sheet", "b", 5, 5), blue);
    EXPECT_EQ(pixel("A-sheet", "b", 15, 5), red);
}

TEST_F(PackerTest, WritesLoosePicturesAtTheirScales) {
    writeArt("images/General/mask.svg", svg(solid, R"(width="6" height="4")"));
    writeArt(
        "images/General/family.svg",
        svg(R"(<svg data-file="icon.png" width="5" height="3" data-scales="1" data-zoom="2">)" + solid + "</svg>"));
    ASSERT_THAT(packArt().errors, IsEmpty());

    std::map<std::string, Size> sizes;
    for (const auto& file : fs::directory_iterator(out / "General")) {
        sizes[file.path().filename()] = Bitmap::load(file).size();
    }
    // The mask comes at scales 1, 2 and 4. The icon has scale 1 alone, and its zoom of 2 turns 5
    // by 3 into 10 by 6.
    EXPECT_EQ(
        sizes,
        (std::map<std::string, Size>{
            {"icon.png", {10, 6}}, {"mask.png", {6, 4}}, {"mask-ipad.png", {12, 8}}, {"mask-ipadhd.png", {24, 16}}}));
}

TEST_F(PackerTest, NamesTheFileAndFrameOfAFaultAndPacksTheRest) {
    const std::pair<std::string, const char*> cases[] = {
        {frame("cup", ""), "nothing is drawn"},
        {frame("cup", solid) + frame("cup", solid), "used twice"},
        {frame("cup", solid, R"(width="20.5" height="10")"), "width must be a whole number"},
        {frame("cup", solid, R"(width="20")"), "height must be a whole number"},
        {frame("cup", solid, R"(width="1010" height="10")"), "do not fit"},
        {frame("cup", R"x(<rect width="5" height="5" fill="url(#glaze)"/>)x"), "no id \"glaze\""},
        {frame("cup", R"(<use href="gone.svg#a"/>)"), "gone.svg"},
        {frame("cup", R"(<use href="../shared/broken.svg#a"/>)"), "broken.svg, line 2"},
        {frame("cup", R"(<g id="a"><use href="#a"/></g>)"), "refers to itself"},
        {frame("cup", R"(<use href="#{shape}"/>)"), "needs a data-shape"},
    };
    // The unclosed g makes this file fail on its second line, which one case expects to see named.
    writeArt("shared/broken.svg", "<svg>\n<g></svg>");
    writeArt("sheets/Good-sheet.svg", svg(frame("a", solid)));

    for (const auto& [frames, message] : cases) {
        writeArt("sheets/Bad-sheet.svg", svg(frame("bowl", solid) + frames));
        // Each round replaces the bad sheet. The sound "bowl" frame beside the bad one shows that
        // the error picks out the right frame.
        EXPECT_THAT(packArt().errors,
                    ElementsAre(AllOf(HasSubstr("Bad-sheet.svg"), HasSubstr("frame \"cup\""), HasSubstr(message))));
        EXPECT_TRUE(fs::exists(out / "Good-sheet.png"));
    }
}

TEST_F(PackerTest, RefusesTwoSourcesForOneFileAndAFileOutsideItsFolder) {
    const auto family = [](const std::string& name) {
        return svg(fmt::format(R"(<svg data-file="{}" width="5" height="5">{}</svg>)", name, solid));
    };
    writeArt("images/a.svg", family("x.png"));
    writeArt("images/b.svg", family("x.png"));
    writeArt("images/c.svg", family("../x.png"));

    // The first source keeps the name, so three sources give two errors.
    EXPECT_THAT(packArt().errors, ElementsAre(AllOf(HasSubstr("b.svg"), HasSubstr("also made from images/a.svg")),
                                              AllOf(HasSubstr("c.svg"), HasSubstr("plain name"))));
}

/// Two packed sheets, each showing its own drawing out of one shared file.
class RebuildTest : public PackerTest {
protected:
    // The sheet names are initialised before this body runs, though they are declared after it.
    // ASSERT macros return from the function with a value, which a constructor does not allow,
    // hence EXPECT.
    RebuildTest() {
        writeShared("red");
        writeArt(sheetA, svg(frame("a", R"(<use href="../shared/things.svg#a"/>)")));
        writeArt(sheetB, svg(frame("b", R"(<use href="../shared/things.svg#b"/>)")));
        EXPECT_THAT(packArt().built, ElementsAre(sheetA, sheetB));
    }

    void writeShared(const std::string& colourOfA) const {
        // "a" reuses the shape of "b" but brings its own fill, so a new colour changes what sheet
        // A shows and leaves sheet B alone.
        writeArt(
            "shared/things.svg",
            svg(fmt::format(R"(<use id="a" href="#b" fill="{}"/><rect id="b" width="20" height="10"/>)", colourOfA)));
    }

    const std::string sheetA = "sheets/A-sheet.svg";
    const std::string sheetB = "sheets/B-sheet.svg";
};

TEST_F(RebuildTest, RebuildsOnlyWhatUsesAChangedDrawing) {
    // The same text is written again, so a newer file time alone must not cause a rebuild.
    writeShared("red");
    EXPECT_THAT(packArt().built, IsEmpty());

    writeShared("blue");
    EXPECT_THAT(packArt().built, ElementsAre(sheetA));
    EXPECT_EQ(pixel("A-sheet", "a", 0, 0), blue);
}

TEST_F(RebuildTest, MakesUpForALostOutputOrADamagedManifest) {
    fs::remove(out / "B-sheet-ipad.json");
    EXPECT_THAT(packArt().built, ElementsAre(sheetB));

    // The JSON is cut short, so it vouches for neither sheet and both are built.
    std::ofstream(out / ".packed.json") << "{\"sheets";
    EXPECT_THAT(packArt().built, ElementsAre(sheetA, sheetB));
}

TEST_F(RebuildTest, RemovesTheOutputsOfARemovedSourceAndNothingElse) {
    std::ofstream(out / "tune.ogg") << "not the packer's";
    fs::remove(art / sheetA);

    EXPECT_THAT(packArt().built, IsEmpty());
    EXPECT_FALSE(fs::exists(out / "A-sheet-ipadhd.png"));
    EXPECT_TRUE(fs::exists(out / "B-sheet.png"));
    EXPECT_TRUE(fs::exists(out / "tune.ogg"));
}

TEST_F(RebuildTest, AFailedWriteIsReportedAndNeverPassesAsUpToDate) {
    writeShared("blue");
    fs::remove(out / "A-sheet.json");
    // A directory under the output's name makes the write fail.
    fs::create_directory(out / "A-sheet.json");
    EXPECT_THAT(packArt().errors, ElementsAre(HasSubstr("cannot write")));

    // The art is back as the last good run knew it, but the pictures on disk are the failed run's.
    writeShared("red");
    fs::remove(out / "A-sheet.json");
    // The file exists again, so a rebuild here cannot be put down to a missing output.
    std::ofstream(out / "A-sheet.json") << "{}";
    EXPECT_THAT(packArt().built, ElementsAre(sheetA));
    EXPECT_EQ(pixel("A-sheet", "a", 0, 0), red);
}

TEST_F(RebuildTest, AContactSheetOfOneSourceLeavesTheOthersAlone) {
    const Report report = pack({.art = art, .out = out, .only = "B-", .contact = folder / "contact"});

    // Sheet B was up to date, yet asking for its contact sheet builds it.
    EXPECT_THAT(report.built, ElementsAre(sheetB));
    EXPECT_GT(Bitmap::load(folder / "contact/B-sheet.png").size().width, 40);
    // Both still count as up to date, so the partial run kept what was recorded of sheet A.
    EXPECT_EQ(packArt().upToDate, 2u);
}

}  // namespace
}  // namespace packer

/*
 * Checks the packed sheets in the resources folder against the art they come from, one set of
 * tests per sheet source. `allSheets` turns the sources into stems, and each stem names the
 * sheet's pictures and descriptions at its scales. The description at scale 1 is the reference:
 * its frames are checked against the picture, and the larger twins against its multiples.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "packer/Bitmap.hpp"
#include "packer/Source.hpp"

namespace packer {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Every sheet of the real art, such as "ScreenGame/Mixing-sheet".
std::vector<std::string> allSheets() {
    std::vector<std::string> stems;
    for (const fs::path source : findSources(ART_FOLDER)) {
        // "sheets/ScreenGame/Mixing-sheet.svg" becomes "ScreenGame/Mixing-sheet".
        if (*source.begin() == "sheets") stems.push_back(source.lexically_relative("sheets").replace_extension());
    }
    return stems;
}

Rect stored(const json& frame) { return {frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")}; }

Size contentSize(const json& data) {
    return {data.at("sheet").at("sheetContentWidth"), data.at("sheet").at("sheetContentHeight")};
}

bool hasInk(const Bitmap& image, Rect part) {
    Bitmap cut(part.size());
    cut.paste(image, part, 0, 0, 0);
    return cut.inkBounds().has_value();
}

/// `data` with every number of its sheet record multiplied.
json scaled(json data, int scale) {
    // Flattening turns the nested record into one level, so a single loop reaches each number at
    // any depth. The frame numbers stand outside "sheet" and stay as they are.
    json numbers = data["sheet"].flatten();
    for (json& number : numbers) number = number.get<int>() * scale;
    data["sheet"] = numbers.unflatten();
    return data;
}

class PackedSheet : public testing::TestWithParam<std::string> {
protected:
    static fs::path file(const std::string& ending) { return fs::path(RESOURCES_FOLDER) / (GetParam() + ending); }

    const json base = json::parse(std::ifstream(file(".json")));
    // Refers into `base`, which therefore has to be declared first.
    const json& frames = base.at("sheet").at("frames");
};

TEST_P(PackedSheet, HoldsItsFramesInOrderApartAndNotEmpty) {
    const Bitmap image = Bitmap::load(file(".png"));
    ASSERT_EQ(image.size(), contentSize(base));
    ASSERT_EQ(base.at("frameIndex").size(), frames.size());

    std::vector<Rect> earlier;
    // A parsed object lists its keys in byte order.
    for (const auto& [name, number] : base.at("frameIndex").items()) {
        SCOPED_TRACE(name);
        // Frame numbers start at 1 while the array starts at 0.
        ASSERT_EQ(number, earlier.size() + 1);
        const json& frame = frames.at(earlier.size());
        const Rect place = stored(frame);

        for (const json& value : frame) EXPECT_TRUE(value.is_number_unsigned());
        ASSERT_TRUE((Rect{0, 0, image.size().width, image.size().height}.contains(place)));
        EXPECT_TRUE(std::ranges::none_of(earlier, [&](const Rect& other) { return other.overlaps(place); }));
        EXPECT_TRUE(hasInk(image, place));
        // Four fields are the stored rectangle alone; a frame with more was trimmed and must lie
        // inside its source size.
        if (frame.size() != 4) {
            const Rect untrimmed{0, 0, frame.at("sourceWidth"), frame.at("sourceHeight")};
            EXPECT_TRUE(untrimmed.contains({frame.at("sourceX"), frame.at("sourceY"), place.width, place.height}));
        }
        earlier.push_back(place);
    }
}

TEST_P(PackedSheet, HasExactlyScaledTwinsThatFitATexture) {
    for (const auto& [suffix, scale] : {std::pair<std::string, int>{"-ipad", 2}, {"-ipadhd", 4}}) {
        const Size size = contentSize(base) * scale;
        EXPECT_EQ(json::parse(std::ifstream(file(suffix + ".json"))), scaled(base, scale));
        EXPECT_EQ(Bitmap::load(file(suffix + ".png")).size(), size);
        // At scale 4 this limits the sheet to 1020 points a side, as 4 * 1020 = 4080.
        EXPECT_LE(std::max(size.width, size.height), 4080);
    }
}

INSTANTIATE_TEST_SUITE_P(Art, PackedSheet, testing::ValuesIn(allSheets()));

}  // namespace
}  // namespace packer

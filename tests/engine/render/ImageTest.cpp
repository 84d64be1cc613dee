/*
 * Checks how pictures get from files to the screen: which resolution is loaded, how trimmed frames
 * are measured and touched, how strokes, tints and alpha are drawn, and what becomes of bad files
 * and unused textures. Tests write small generated files, build images from them, and then read
 * pixels, bounds, printed messages or the runtime's counts. Each expected colour tells which file,
 * frame or layer supplied the pixel.
 */
#include <fmt/format.h>

#include "RenderTest.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {
namespace {

using ImageTest = RenderTest;

// The three files hold the same 10 by 20 picture at one, two and four times the pixels, each in
// its own colour, so the colour seen names the file chosen. The double one serves from a scale of
// 1.5 up to 3.9, the fourfold one at 4. When the fitting file is missing a neighbour stands in: at
// scale 2 without the double one, the plain file wins over the fourfold one.
TEST_F(ImageTest, TakesTheResolutionThatSuitsTheScreenOrTheNearestThereIs) {
    struct Case {
        double scale;
        std::string missing;
        Color shown;
    };
    for (const auto& [scale, missing, shown] : std::vector<Case>{{1.4, "", red},
                                                                 {1.5, "", green},
                                                                 {3.9, "", green},
                                                                 {4, "", blue},
                                                                 {4, "dot-ipadhd.png", green},
                                                                 {2, "dot-ipad.png", red},
                                                                 {1, "dot.png", green}}) {
        SCOPED_TRACE(fmt::format("scale {} without '{}'", scale, missing));
        // All three are written again in each round because the round before may have removed one.
        writeResource("dot.png", pngOf({10, 20}, red));
        writeResource("dot-ipad.png", pngOf({20, 40}, green));
        writeResource("dot-ipadhd.png", pngOf({40, 80}, blue));
        if (!missing.empty()) removeResource(missing);
        // Set before restart(), which brings the engine up on a screen of this size.
        options.screenPixels = {320 * scale, 480 * scale};
        restart();

        const auto image = newImage("dot.png");
        // The size in points stays the same whichever file was read, even when only the larger
        // ones exist.
        EXPECT_EQ(image->localBounds().size(), (Size{10, 20}));
        EXPECT_THAT(require<Renderer>().capture(*image)->at(1, 1), isColor(shown));
    }
}

TEST_F(ImageTest, TrimmedFrameStandsForItsWholeRectangleButIsTouchedOnlyWhereItWasKept) {
    // Frame 3 keeps a 10 by 10 piece that sits 30 in from the left of a 40 by 20 whole. With its
    // top left at 100, 100, the whole reaches to 140, 120 while the piece covers 130 to 140 across
    // and 100 to 110 down.
    const auto image = make<Image>(stripes(), 3);
    image->setAnchor(ReferencePoint::topLeft);
    image->setPosition({100, 100});
    int touches = 0;
    image->addEventListener<TapEvent>(*this, [&](const TapEvent&) { ++touches; });

    EXPECT_EQ(image->contentBounds(), (Bounds{100, 100, 140, 120}));
    EXPECT_THAT(colorAt({135, 105}), isColor(blue));
    EXPECT_THAT(colorAt({125, 105}), isColor(black));
    tap({110, 110});
    EXPECT_EQ(touches, 0);
    tap({135, 105});
    EXPECT_EQ(touches, 1);

    image->measuresTrimmed = true;
    EXPECT_EQ(image->contentBounds(), (Bounds{130, 100, 140, 110}));
}

TEST_F(ImageTest, AStrokeRunsAlongTheEdgesOfThePartDrawnOnlyOnceItHasAWidth) {
    const auto sprite = make<Sprite>(stripes(), std::vector<SpriteSequence>{{"red", {1}}, {"trimmed", {3}}});
    sprite->setAnchor(ReferencePoint::topLeft);
    sprite->setPosition({100, 100});
    sprite->strokeColor = green;
    // Takes one screenshot for all its points, so they are compared within the same frame.
    const auto across = [](const std::vector<double>& xs) {
        const Bitmap screen = screenshot();
        std::vector<Pixel> seen;
        for (const double x : xs) seen.push_back(colorAt(screen, {x, 105}));
        return seen;
    };
    // The stroke colour is set already, but without a width nothing shows outside the edge at 100.
    EXPECT_THAT(across({99, 101, 111}), testing::ElementsAre(isColor(black), isColor(red), isColor(black)));

    // A width of 4 is centred on the edge and reaches 2 to either side: 98 to 102 on the left and
    // 108 to 112 on the right. The bounds leave the stroke out.
    sprite->strokeWidth = 4;
    EXPECT_THAT(across({97, 99, 103, 107, 111, 113}),
                testing::ElementsAre(isColor(black), isColor(green), isColor(red), isColor(red), isColor(green),
                                     isColor(black)));
    EXPECT_THAT(colorAt({105, 99}), isColor(green));
    EXPECT_EQ(sprite->contentBounds(), (Bounds{100, 100, 110, 110}));

    // The stroke now follows the kept piece from 130 to 140, not the whole frame from 100, so 111
    // and 127 stay black.
    sprite->setSequence("trimmed");
    EXPECT_THAT(across({111, 127, 129, 135, 141, 143}),
                testing::ElementsAre(isColor(black), isColor(black), isColor(green), isColor(blue), isColor(green),
                                     isColor(black)));
}

TEST_F(ImageTest, TintAndAlphaMultiplyAndTransparentPixelsLeaveNoDarkFringe) {
    // Stretched to 200 points, the two pixels blend at the middle, x = 100. Were the colour of the
    // transparent one to count as black there, the white backdrop would show a grey fringe.
    writeResource("half.png", pngOf({2, 1}, [](int x, int) { return x == 0 ? white : transparent; }));
    box(viewport().visible, white);
    const auto group = newGroup();
    const auto image = group->add(newImageRect("half.png", {200, 200}));
    image->setPosition({100, 100});
    EXPECT_THAT(colorAt({100, 100}), isColor(white));

    image->setFillColor({1, 0.5, 0});
    group->alpha = 0.5;
    // At half alpha over white, the tint 1, 0.5, 0 gives 0.5 + 0.5, 0.25 + 0.5 and 0 + 0.5.
    EXPECT_THAT(colorAt({10, 100}), isColor({1, 0.75, 0.5}));
}

TEST_F(ImageTest, MissingAndDamagedFilesAreReportedAndDoNoHarm) {
    writeResource("text.png", "no picture");
    // Forty bytes keep the PNG signature and header, 33 bytes together, but none of the pixels, so
    // the size can be read while decoding fails.
    writeResource("cut.png", pngOf({8, 8}, red).substr(0, 40));
    writeResource("cut.json", R"({"sheet": {"frames": [{"x": "left"}]}})");

    EXPECT_FALSE(newImage("absent.png"));
    EXPECT_FALSE(newImage("text.png"));
    EXPECT_TRUE(printed("cannot load the picture text.png"));
    EXPECT_FALSE(SheetData::load("cut.json"));
    EXPECT_FALSE(SheetData::load("absent.json"));

    newImage("cut.png");
    EXPECT_THAT(colorAt({1, 1}), isColor(black));
    EXPECT_TRUE(printed("cut.png is damaged"));
}

TEST_F(ImageTest, ReadsSheetData) {
    writeResource("a-sheet.json", R"({"sheet": {"sheetContentWidth": 64, "sheetContentHeight": 32, "frames": [
        {"x": 1, "y": 2, "width": 3, "height": 4},
        {"x": 5, "y": 6, "width": 7, "height": 8, "sourceX": 1, "sourceY": 2, "sourceWidth": 20, "sourceHeight": 30}]},
        "frameIndex": {"egg": 1, "milk": 2}})");
    const auto data = SheetData::load("a-sheet.json").value();

    // Without source fields a frame's own size is its full size. Frames count from 1, so 0 and 3
    // both lie outside the two there are.
    EXPECT_EQ(data.frame(*data.getFrameIndex("egg"))->fullSize(), (Size{3, 4}));
    EXPECT_EQ(data.frame(*data.getFrameIndex("milk"))->fullSize(), (Size{20, 30}));
    EXPECT_FALSE(data.getFrameIndex("salt"));
    EXPECT_FALSE(data.frame(0) || data.frame(3));
}

TEST_F(ImageTest, ImagesOfOneFileShareATextureThatGoesWithTheLastOfThem) {
    writeResource("dot.png", pngOf({10, 20}, red));
    newImage("dot.png");
    newImage("dot.png");
    EXPECT_EQ(runtime().liveCounts().textures, 1);
    // Four bytes for each pixel, counted once for both images: 800.
    EXPECT_EQ(textureMemoryUsed(), 10 * 20 * 4);

    screenshot();
    stage().removeChildren();
    tick();
    EXPECT_EQ(runtime().liveCounts().textures, 0);
    EXPECT_EQ(textureMemoryUsed(), 0);
}

}  // namespace
}  // namespace engine

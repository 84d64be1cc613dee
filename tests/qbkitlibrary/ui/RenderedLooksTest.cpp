/*
 * Judges looks by the pixels drawn: a tiled texture from a named frame, and a gradient over the
 * stage. Points are sampled well inside a colour or at the very edge, so blending at borders does
 * not matter.
 */
#include "UiTest.hpp"
#include "support/engine/Pixels.hpp"

namespace qb {
namespace {

using RenderedLooksTest = UiTest;

TEST_F(RenderedLooksTest, ATexturedFillRepeatsTheNamedFrameOnceForEachTile) {
    // The first frame is green; the second is red on its left and blue on its right.
    writeResource("two.png", pngOf({40, 20}, [](int x, int) {
                      return x < 20 ? Color{0, 1, 0} : x < 30 ? kRed : kBlue;
                  }));
    const SheetData data{{{0, 0, 20, 20}, {20, 0, 20, 20}}, 40, 20, {{"green", 1}, {"split", 2}}};
    const ImageReference split{.sheet = {.loaded = ImageSheet::load("two.png", data)}, .name = "split"};
    QBStyle::newTiledTexturedImage({split, 60, 20})->setPosition({30, 10});

    const Bitmap shown = screenshot();
    // Tiles are 20 wide and start at 0, since the image is 60 wide about x 30. Green would show
    // that the first frame was used.
    for (const double tile : {0, 20, 40}) {
        EXPECT_THAT(colorAt(shown, {tile + 5, 10}), isColor(kRed));
        EXPECT_THAT(colorAt(shown, {tile + 15, 10}), isColor(kBlue));
    }
}

TEST_F(RenderedLooksTest, AGradientRunsUpwardsFromItsInitialColour) {
    QBStyle::newGradient({.style = GradientStyle{kRed, kBlue}})->setPosition({160, 240});
    // The stage is 480 high, so this is its last row and the next check is near its top.
    EXPECT_THAT(colorAt({160, 479}), isColor(kRed));
    EXPECT_THAT(colorAt({160, 1}), isColor(kBlue));
}

}  // namespace
}  // namespace qb

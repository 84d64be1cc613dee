/*
 * Paints shapes into canvases and cached groups and judges them by the pixels on the screen. A
 * canvas shows what was painted into it, not what it currently holds, so the tests depend on the
 * order of inserting, painting and checking. Other tests save objects as image files, load them
 * again and compare the pictures. Objects made later cover earlier ones, and a saved picture has
 * two pixels for each content unit.
 */
#include "RenderTest.hpp"
#include "engine/display/CachedGroup.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Image.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {
namespace {

using CanvasTest = RenderTest;

TEST_F(CanvasTest, BitesEraseOnlyTheCanvasAndRepaintingBringsBackWhatWasAppended) {
    box(viewport().visible, blue);
    const auto canvas = make<Canvas>(Size{640, 960});
    const auto waffle = box({100, 100, 200, 200}, red);
    canvas->insert(waffle);
    // The waffle has been inserted but not painted, so the blue ground still shows.
    EXPECT_THAT(colorAt({150, 110}), isColor(blue));
    canvas->paint();

    // From here on children are dropped once painted. The waffle was added before the switch, so
    // the canvas keeps it for repainting.
    canvas->mode = Canvas::Mode::discard;
    for (int i = 0; i < 40; ++i) {
        // The bites run from x = 100 to 198 along y = 110 with radius 10. They cover the upper
        // point that is checked but end at y = 120, far from the lower one.
        const auto bite = newCircle({110.0 + 2 * i, 110}, 10);
        bite->blendMode = BlendMode::erase;
        canvas->insert(bite);
        canvas->paint();
        EXPECT_TRUE(bite->isRemoved());
    }
    EXPECT_THAT(colorAt({150, 110}), isColor(blue));
    EXPECT_THAT(colorAt({150, 190}), isColor(red));

    // Paints again only what the canvas still holds. The discarded bites are not among it, so the
    // waffle is whole.
    canvas->repaint();
    EXPECT_THAT(colorAt({150, 110}), isColor(red));
    canvas->clear();
    EXPECT_THAT(colorAt({150, 190}), isColor(blue));
    canvas->removeSelf();
    EXPECT_TRUE(waffle->isRemoved());
}

TEST_F(CanvasTest, SavedPictureIsClippedToTheScreenAndRestoresItExactly) {
    const auto canvas = make<Canvas>(Size{640, 960});
    canvas->insert(newCircle({100, 100}, 50));
    // Half transparent and reaching past the right edge of the screen, so the saved file must keep
    // its alpha and be cut to the visible part.
    canvas->insert(box({120, 0, 400, 90}, red.withAlpha(0.5)));
    canvas->paint();
    const Bitmap before = screenshot();

    ASSERT_TRUE(saveImage(*canvas, "eating.png"));
    canvas->clear();
    const auto saved = newImage("eating.png", Directory::temporary);
    ASSERT_EQ(saved->localBounds().size(), (Size{640, 960}));
    // The file has 640 by 960 pixels for a screen of 320 by 480 units, hence half size, centred at
    // (160, 240).
    saved->setScale(0.5);
    saved->setPosition({160, 240});
    canvas->insert(saved);
    canvas->paint();
    EXPECT_TRUE(screenshot() == before);
}

TEST_F(CanvasTest, SavingShowsOnlyTheObjectAndEachLoadSeesTheLatestFile) {
    const auto parent = newGroup();
    parent->x = 100;
    const auto subject = parent->add(box({0, 0, 50, 30}, red));
    // Covers the subject on the screen. The saved picture must show the red box all the same,
    // without this one and without the shift of its parent.
    box(viewport().visible, blue);
    saveImage(*subject, "photo.jpg");
    const auto first = newImage("photo.jpg", Directory::temporary);
    subject->setFillColor(green);
    saveImage(*subject, "photo.jpg");
    // Loading the same name again must read the new file and not reuse the red picture, while the
    // first image keeps what it loaded.
    const auto second = newImage("photo.jpg", Directory::temporary);
    second->x = 200;

    EXPECT_THAT(files().read("photo.jpg", Directory::temporary).bytes, testing::StartsWith("\xff\xd8"));
    EXPECT_EQ(second->localBounds().size(), (Size{100, 60}));
    EXPECT_THAT(colorAt({10, 10}), isColor(red));
    EXPECT_THAT(colorAt({200, 10}), isColor(green));
}

TEST_F(CanvasTest, ASaveThatFailsLeavesNoOutdatedPicture) {
    const auto subject = box({0, 0, 50, 30}, red);
    EXPECT_FALSE(saveImage(*subject, "../photo.png"));
    // This box begins at x = 400, beyond the screen's width of 320, so there is nothing to save.
    EXPECT_FALSE(saveImage(*box({400, 0, 450, 30}, red), "photo.png"));

    saveImage(*subject, "photo.png");
    ASSERT_THAT(files().list("", Directory::temporary), testing::ElementsAre("photo.png"));
    // A folder in the place of the partial file makes the next write fail. The earlier picture
    // must then be gone, because a caller would otherwise load it as if it were new.
    std::filesystem::create_directory(options.temporaryFolder + "/photo.png.part");
    saveImage(*subject, "photo.png");
    EXPECT_FALSE(files().exists("photo.png", Directory::temporary));
    EXPECT_TRUE(printed("cannot write photo.png"));
}

TEST_F(CanvasTest, FaintStampsInACachedGroupAddUpToTheirTrueColourAndArePaintedOnce) {
    constexpr Color oil{1, 0.8, 0.3};
    box(viewport().visible, blue);
    const auto stamps = make<CachedGroup>();
    auto& renderer = require<Renderer>();
    for (int i = 0; i < 300; ++i) {
        // Alternating blend modes would cost a draw call for each stamp that was painted again.
        const auto stamp = stamps->emplace<Circle>(Point{100, i < 280 ? 100.0 : 10.0 * i - 2600}, 30);
        stamp->setFillColor(oil.withAlpha(0.035));
        stamps->emplace<Rect>(Point{}, Size{1, 1})->blendMode = BlendMode::add;
        // Draws in between, first every 40 stamps and then after each one near the end, so new
        // children join the cache both in batches and singly.
        if (i % 40 == 0 || i > 280) screenshot();
    }
    // The 600 children alternate between two blend modes and cost about one call each. The limit
    // leaves room for the frames themselves but not for painting the older stamps again.
    EXPECT_LT(renderer.drawCalls(), 700);
    // 280 stamps leave 0.965 to the power of 280 of the blue, practically nothing. In eight-bit
    // colour the sum would stall about 14 levels short, where 0.035 of the difference rounds to no
    // change.
    EXPECT_THAT(colorAt({100, 100}), isColor(oil, 4));
    // Only the last stamp, centred at y = 390, reaches down to 415, so a single faint layer lies
    // over the blue here.
    EXPECT_THAT(colorAt({100, 415}), isColor({0.035, 0.028, 0.975}));

    stamps->x = 100;
    // Each round adds two children, so number 599 is the last stamp. Taking it away must clear its
    // mark from the cached picture and leave the rest as it was.
    stamps->childAt(599)->removeSelf();
    EXPECT_THAT(colorAt({200, 100}), isColor(oil, 4));
    EXPECT_THAT(colorAt({200, 415}), isColor(blue));
}

}  // namespace
}  // namespace engine

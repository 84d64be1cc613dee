/*
 * Checks when the renderer draws, how it batches, and how pictures reach the graphics driver while
 * frames go on. Tests call drawFrame() directly and read its result, which tells whether a frame
 * was drawn. Taking a screenshot or asking for a colour instead waits for the pictures it needs.
 * Helpers make textures from callbacks, draw until nothing is missing, and find and block the
 * addresses of a loaded driver, so that a later window must load it elsewhere.
 */
#include <cstdint>
#include <span>
#include <thread>

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include "RenderTest.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/GlWindow.hpp"

namespace engine {
namespace {

using RendererTest = RenderTest;

Bitmap filledWith(Pixel pixel) {
    Bitmap bitmap({10, 10});
    std::ranges::fill(bitmap.pixels, pixel);
    return bitmap;
}

/// A picture of a megabyte or more, which the uploader takes once the first whole frame is up.
void addLarge(Point at, Pixel pixel) {
    // Takes a size, a function that makes the pixels and one that says whether they are ready,
    // here at once. At four bytes a pixel this comes to 4 MiB.
    const auto large = require<Textures>().create(
        {1024, 1024},
        [pixel] {
            Bitmap bitmap({1024, 1024});
            std::ranges::fill(bitmap.pixels, pixel);
            return bitmap;
        },
        [] { return true; });
    make<Image>(Picture{large, {10, 10}})->setPosition(at);
}

/// Draws frames until none lacks a picture.
void drawUntilComplete(Renderer& renderer) {
    // The first frame is drawn without asking, since the renderer learns that a picture is missing
    // by trying to draw it. The limit of 1000 frames, with a pause of 1 ms after each, ends the
    // test if an upload never finishes.
    for (int frame = 0; frame < 1000 && (frame == 0 || renderer.lacksPictures()); ++frame) {
        EXPECT_TRUE(renderer.drawFrame());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(renderer.lacksPictures());
}

struct Span {
    std::uintptr_t start;
    std::size_t size;
};

/// The addresses taken by the loaded libraries whose file names hold `name`.
std::vector<Span> whereLoaded(std::string_view name) {
    // The callback has to be a plain function pointer and can capture nothing, so the name and the
    // results travel through the data pointer.
    struct Search {
        std::string_view name;
        std::vector<Span> found;
    } search{name, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* data) {
            auto& [wanted, found] = *static_cast<Search*>(data);
            // Returning 0 tells dl_iterate_phdr to go on to the next library.
            if (std::string_view(library->dlpi_name).find(wanted) == std::string_view::npos) return 0;
            std::uintptr_t start = UINTPTR_MAX;
            std::uintptr_t end = 0;
            for (const auto& segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
                // Only PT_LOAD segments are mapped into memory. Without one, start stays above end
                // and the library is left out below.
                if (segment.p_type != PT_LOAD) continue;
                start = std::min<std::uintptr_t>(start, library->dlpi_addr + segment.p_vaddr);
                end = std::max<std::uintptr_t>(end, library->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            }
            // Widens the range to whole pages, because mapping works in pages. With pages of 4096,
            // a library from 5000 to 9000 gives a start of 4096 and a size of 8192.
            const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
            start -= start % page;
            if (start < end) found.push_back({start, (end - start + page - 1) / page * page});
            return 0;
        },
        &search);
    return search.found;
}

/// Keeps anything from being mapped at these addresses for as long as it lives, if nothing is mapped there now.
class Reserved {
public:
    explicit Reserved(Span span)
        : size_(span.size),
          // NOLINTNEXTLINE(performance-no-int-to-ptr): an address is what is to be reserved
          start_(mmap(reinterpret_cast<void*>(span.start), span.size, PROT_NONE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0)) {}
    ~Reserved() {
        if (isHeld()) munmap(start_, size_);
    }

    /// False when something was mapped there already.
    bool isHeld() const { return start_ != MAP_FAILED; }
    // A copy would unmap the same range a second time, perhaps after something else had moved in.
    Reserved(const Reserved&) = delete;
    Reserved& operator=(const Reserved&) = delete;

private:
    std::size_t size_;
    void* start_;
};

TEST_F(RendererTest, ImagesOfOneSheetAreOneDrawCallWhateverTheirGroupsAndTints) {
    const auto sheet = stripes();
    // Group, frame and tint all vary from image to image, while the texture stays the same. None
    // of those three may split the batch.
    for (int i = 0; i < 300; ++i) newGroup()->emplace<Image>(sheet, 1 + i % 3)->setFillColor(Color::gray(i / 300.0));
    screenshot();
    EXPECT_EQ(require<Renderer>().drawCalls(), 1);
}

TEST_F(RendererTest, MoreImagesThanOneCallCanIndexAreAllDrawn) {
    const auto sheet = stripes();
    // With four corners each, the images come to more than 68,000 corners, beyond the 65,536 that
    // a 16-bit index can tell apart. The image made last is the one probed, as it would be lost
    // first.
    for (int i = 0; i < 17'000; ++i) make<Image>(sheet, 1)->setScale(0.1);
    make<Image>(sheet, 1)->setPosition({100, 100});
    EXPECT_THAT(colorAt({100, 100}), isColor(red));
}

TEST_F(RendererTest, AFrameIsDrawnOnlyIfItLooksDifferent) {
    auto& renderer = require<Renderer>();
    const auto text = newText({.text = "1"});
    const auto canvas = make<Canvas>(Size{20, 20});
    const auto hidden = box({0, 0, 9, 9}, red);
    hidden->isVisible = false;
    const auto paint = [&] {
        canvas->insert(box({0, 0, 9, 9}, red));
        canvas->paint();
    };

    // The first entry changes nothing, as the very first frame is due anyway. Painting twice with
    // the same content counts as a change both times.
    const std::vector<std::function<void()>> changes{
        [] {}, [&] { text->x += 1; }, [&] { text->setText("2"); }, paint, paint, [&] { renderer.invalidate(); }};
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(renderer.drawFrame()) << &change - changes.data();
        // Moving something invisible leaves the picture as it was, so no frame may follow.
        hidden->x += 1;
        EXPECT_FALSE(renderer.drawFrame());
    }
}

TEST_F(RendererTest, TheWindowIsDrawnWithoutAPictureThatIsStillComingUntilItHasCome) {
    auto& renderer = require<Renderer>();
    bool isReady = false;
    int decodings = 0;
    const auto coming = require<Textures>().create(
        {10, 10},
        [&] {
            ++decodings;
            return filledWith({255, 0, 0, 255});
        },
        [&] { return isReady; });
    make<Image>(Picture{coming, {10, 10}})->setPosition({5, 5});

    // Each frame leaves the picture out and asks for another, even though nothing on the stage
    // changes. The pixels are not made before they are ready.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(renderer.drawFrame()) << "drawn again while it is missing";
    EXPECT_EQ(decodings, 0);
    // The screenshot does not heed isReady, which is still false: it has the picture decoded on
    // the spot.
    EXPECT_THAT(colorAt({5, 5}), isColor(red)) << "a picture taken of the screen waits for it";
    EXPECT_EQ(decodings, 1);

    const auto later = require<Textures>().create(
        {10, 10},
        [] {
            return filledWith({0, 0, 255, 255});
        },
        [&] { return isReady; });
    make<Image>(Picture{later, {10, 10}})->setPosition({25, 5});
    EXPECT_TRUE(renderer.drawFrame());
    // One more frame is due to show the picture that has now come; after it the window rests.
    isReady = true;
    EXPECT_TRUE(renderer.drawFrame());
    EXPECT_FALSE(renderer.drawFrame()) << "still, once it has them all";
}

TEST_F(RendererTest, ALargePictureThatComesLaterIsUploadedBesideTheFramesAndShownOnceItIsUp) {
    auto& renderer = require<Renderer>();
    box({0, 0, 10, 10}, blue);
    // A whole frame has to be up before the large pictures are added, or they would not go to the
    // uploader.
    EXPECT_TRUE(renderer.drawFrame());
    ASSERT_FALSE(renderer.lacksPictures());

    addLarge({25, 5}, {255, 0, 0, 255});
    renderer.drawFrame();
    EXPECT_THAT(colorAt({25, 5}), isColor(red)) << "a picture taken of the screen waits for the upload";

    addLarge({45, 5}, {0, 255, 0, 255});
    drawUntilComplete(renderer);
    EXPECT_FALSE(renderer.drawFrame()) << "still, once it is up";
    EXPECT_THAT(colorAt({45, 5}), isColor(green));
    // The box drawn before the uploads must come through them unchanged.
    EXPECT_THAT(colorAt({5, 5}), isColor(blue));
}

// SDL unloads the graphics driver with each window, and the next window's may be loaded elsewhere, as it is when other
// threads have taken the addresses meanwhile; here they are kept from it.
TEST_F(RendererTest, EachWindowOfAProcessUploadsLargePicturesWhereverItsDriverIsLoaded) {
    // Grows with every window and lasts to the end of the test, so the third window is kept from
    // the addresses of both earlier ones.
    std::vector<std::unique_ptr<Reserved>> taken;
    std::vector<Span> earlier;
    for (int window = 0; window < 3; ++window) {
        // Fetched anew for each window, because restart() ends the engine that the last reference
        // belonged to.
        auto& renderer = require<Renderer>();
        box({0, 0, 10, 10}, blue);
        EXPECT_TRUE(renderer.drawFrame());
        addLarge({25, 5}, {0, 255, 0, 255});
        drawUntilComplete(renderer);
        EXPECT_THAT(colorAt({25, 5}), isColor(green)) << window;

        const auto driver = whereLoaded("libEGL");
        ASSERT_FALSE(driver.empty());
        for (const Span& now : driver) {
            for (const Span& before : earlier) {
                // Two ranges are apart when one ends at or before the start of the other.
                EXPECT_TRUE(now.start + now.size <= before.start || before.start + before.size <= now.start)
                    << "window " << window << " found its driver where an earlier one's was";
            }
        }
        // The window must close before its driver's addresses can be reserved; while the driver is
        // loaded, the reservation fails and the test is skipped.
        restart();
        for (const Span& span : driver) {
            taken.push_back(std::make_unique<Reserved>(span));
            if (!taken.back()->isHeld()) {
                GTEST_SKIP() << "the driver stays loaded after its window closes (as it does in a build that keeps "
                                "every library loaded), so the next window cannot be made to find it elsewhere";
            }
        }
        earlier.insert(earlier.end(), driver.begin(), driver.end());
    }
}

// Whether a picture was let go shows in a file changed behind its back: a picture let go is read again.
TEST_F(RendererTest, ALargePictureNotShownForSecondsIsLetGoAndReadAgainWhenItIsShown) {
    struct Case {
        const char* what;
        int side;
        int hiddenTicks;
        bool isReadAgain;
    };
    // A side of 512 makes exactly 1 MiB at four bytes a pixel, a side of 100 only 40,000 bytes. At
    // 60 ticks a second, 240 ticks are four seconds, so the limit is tested from both sides: two
    // seconds keep the picture and four let it go.
    const Case cases[] = {
        {"large, hidden for four seconds", 512, 240, true},
        {"large, hidden for two seconds", 512, 120, false},
        {"large, shown all along", 512, 0, false},
        {"small, hidden for four seconds", 100, 240, false},
    };
    auto& renderer = require<Renderer>();
    for (const Case& test : cases) {
        // A name of its own for each case keeps a texture from an earlier case out of this one.
        const std::string name = fmt::format("picture{}.png", &test - cases);
        writeResource(name, pngOf({test.side, test.side}, red));
        const auto image = make<Image>(require<Textures>().load(name));
        image->setScale(10.0 / test.side);
        image->setPosition({5, 5});
        // Reads the red file before it is overwritten, so that green can only come from a second
        // reading.
        EXPECT_THAT(colorAt({5, 5}), isColor(red)) << test.what;
        writeResource(name, pngOf({test.side, test.side}, green));

        image->isVisible = test.hiddenTicks == 0;
        // Runs for 240 ticks in every case. An image hidden for 120 is shown again for the rest,
        // and one hidden for all 240 reappears only after the loop.
        for (int frame = 0; frame < std::max(test.hiddenTicks, 240); ++frame) {
            image->isVisible = image->isVisible || frame >= test.hiddenTicks;
            tick();
            renderer.drawFrame();
        }
        image->isVisible = true;
        EXPECT_THAT(colorAt({5, 5}), isColor(test.isReadAgain ? green : red)) << test.what;
        image->removeSelf();
    }
}

TEST_F(RendererTest, NeedsNoGraphicsUntilAPixelIsAskedFor) {
    make<Image>(stripes(), 1);
    const auto canvas = make<Canvas>(Size{20, 20});
    canvas->insert(newText({.text = "waffle"}));
    canvas->paint();
    tick(10);
    // Laying out text and painting a canvas have only been noted so far; the screenshot is what
    // opens a window.
    EXPECT_FALSE(GlWindow::anyIsOpen());
    screenshot();
    EXPECT_TRUE(GlWindow::anyIsOpen());
}

TEST_F(RendererTest, AWideScreenGetsBarsAndTheNativeLayerLiesOnTop) {
    options.screenPixels = {800, 480};
    restart();
    // Inserted before the red box and still expected above it.
    stage().nativeLayer().insert(box({0, 0, 20, 20}, green));
    box({-999, -999, 999, 999}, red);

    ASSERT_TRUE(saveScreenshot(folder.path() / "screen.png"));
    const Bitmap screen = readBitmap(folder.path() / "screen.png").value();
    // The height fits at scale 1, so the content's 320 points begin at pixel 240. The visible area
    // runs 20 further to each side, from 220 to 580, with black bars beyond.
    for (const auto& [x, color] : {std::pair{219, black}, {220, red}, {250, green}, {579, red}, {580, black}}) {
        EXPECT_THAT(screen.at(x, 10), isColor(color)) << x;
    }
}

TEST_F(RendererTest, DrawModesShowTheEdgesOfTriangles) {
    box({0, 0, 100, 100}, red);
    for (const auto& [mode, inside] : {std::pair{DrawMode::wireframe, black}, {DrawMode::hybrid, red}}) {
        setDrawMode(mode);
        // Lies on the diagonal from bottom left to top right, and is no edge because the box is
        // cut along the other one. The cut passes through 50, 50, which is therefore green in both
        // modes.
        EXPECT_THAT(colorAt({70, 30}), isColor(inside));
        EXPECT_THAT(colorAt({50, 50}), isColor(green));
    }
}

}  // namespace
}  // namespace engine

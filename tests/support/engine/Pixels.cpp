/*
 * Lets tests compare what was drawn with expected colours, and make PNG pictures to feed in as
 * resources. A point in stage coordinates is mapped to a pixel of a captured bitmap, whose colour
 * is then matched with a tolerance.
 */
#include "support/engine/Pixels.hpp"

#include <fstream>
#include <iterator>

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/files/ScratchFolder.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {
namespace {

MATCHER_P2(IsNearPixel, wanted, tolerance, "is near " + testing::PrintToString(wanted)) {
    // The channel that is furthest off decides: with tolerance 2, a red of 12 passes for 10 and 13
    // does not.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= tolerance;
}

}  // namespace

Bitmap screenshot() { return require<Renderer>().captureScreen(); }

Pixel colorAt(const Bitmap& screen, Point at) {
    // Uses the viewport as it is now, so the bitmap should come from the same viewport.
    const Point pixel = Transform::mapping(viewport().visible, viewport().picture()).apply(at);
    // Clamped because a point on the far edge maps one past the end: 320 in a 320-pixel width
    // becomes 319.
    return screen.at(std::clamp(static_cast<int>(pixel.x), 0, screen.size.width - 1),
                     std::clamp(static_cast<int>(pixel.y), 0, screen.size.height - 1));
}

testing::Matcher<Pixel> isColor(Color color, int tolerance) { return IsNearPixel(Pixel::of(color), tolerance); }

std::string pngOf(PixelSize size, const std::function<Color(int x, int y)>& colorOf) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) bitmap.at(x, y) = Pixel::of(colorOf(x, y));
    }
    // Must outlive the reading below, as the picture passes through a file in it.
    const ScratchFolder folder;
    const auto path = folder.path() / "picture.png";
    expect(writeBitmap(std::move(bitmap), path), "cannot write {}", path.string());
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

std::string pngOf(PixelSize size, Color color) {
    return pngOf(size, [&](int, int) { return color; });
}

std::ostream& operator<<(std::ostream& stream, Pixel pixel) {
    return stream << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine

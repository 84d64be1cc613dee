/*
 * Cuts the visible part of a region out of a screen capture and makes an image of it.
 */
#include "engine/display/Capture.hpp"

#include "engine/Runtime.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

Ref<Image> captureBounds(const Bounds& region) {
    const Viewport& view = viewport();
    const Bounds shown = region.intersected(view.visible);
    // Written as a negation so that a NaN size also ends here.
    if (!(shown.width() > 0 && shown.height() > 0)) return nullptr;

    const Bitmap screen = require<Renderer>().captureScreen();
    const double scale = view.pixelsPerPoint();
    // Goes from points to screen pixels: at scale 2, a region starting 30 points inside the view,
    // with the picture at pixel 10, starts at pixel 70.
    const int left = static_cast<int>(view.picture().xMin + (shown.xMin - view.visible.xMin) * scale);
    const int top = static_cast<int>(view.picture().yMin + (shown.yMin - view.visible.yMin) * scale);
    Bitmap cut(PixelSize::nearest({shown.width() * scale, shown.height() * scale}));
    // Rounding can make the cut reach past the screen, so the copy stops at the screen's edge.
    for (int y = 0; y < std::min(cut.size.height, screen.size.height - top); ++y) {
        for (int x = 0; x < std::min(cut.size.width, screen.size.width - left); ++x) {
            cut.at(x, y) = screen.at(left + x, top + y);
        }
    }
    // The size is given in points, not pixels, so the image matches the region at any scale.
    return make<Image>(Picture{require<Textures>().create(cut.size, [cut] { return cut; }), shown.size()});
}

}  // namespace engine

/*
 * Fits the content to a screen by widening the visible area in one direction, then converts
 * between pixels and content about their common centre.
 */
#include "engine/display/Viewport.hpp"

#include <algorithm>

namespace engine {

Viewport Viewport::forScreen(Size pixels) {
    const double aspect = std::clamp(pixels.width / pixels.height, 9 / 19.5, 3 / 4.0);
    // A screen of 1080 by 1920 has the aspect 0.5625, so 320 by 568.9 points are seen, at 3.375
    // pixels per point.
    const Size seen{std::max(contentSize.width, contentSize.height * aspect),
                    std::max(contentSize.height, contentSize.width / aspect)};
    return {Bounds::around({contentSize.width / 2, contentSize.height / 2}, seen), pixels};
}

double Viewport::pixelsPerPoint() const {
    // The smaller ratio fits both sides; when the aspect was clamped, the other side has pixels to
    // spare.
    return std::min(pixels.width / visible.width(), pixels.height / visible.height());
}

Bounds Viewport::picture() const {
    const double scale = pixelsPerPoint();
    return Bounds::around({pixels.width / 2, pixels.height / 2}, {visible.width() * scale, visible.height() * scale});
}

Point Viewport::pixelToContent(Point pixel) const {
    return visible.center() + (pixel - picture().center()) * (1 / pixelsPerPoint());
}

}  // namespace engine

/*
 * Loads a mask's picture and the bitmap of the same file separately, and answers touches from the
 * bitmap. The pixels come through a shared future, so a call to `reveals` may have to wait for the
 * decoding.
 */
#include "engine/display/Mask.hpp"

#include "engine/Runtime.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

bool Mask::reveals(Point point) const {
    const Point fraction{point.x / picture_.size.width + 0.5, point.y / picture_.size.height + 0.5};
    // A zero-sized picture can give NaN, which fails these comparisons and so counts as outside. A
    // fraction of 1 is excluded because it would index past the last pixel.
    if (!(fraction.x >= 0 && fraction.x < 1 && fraction.y >= 0 && fraction.y < 1)) return false;

    const Bitmap& pixels = *pixels_.get();
    const Point at = pixels.size.bounds().at(fraction);
    const Pixel pixel = pixels.at(static_cast<int>(at.x), static_cast<int>(at.y));
    return pixel.r + pixel.g + pixel.b > 0;
}

Ref<Mask> newMask(std::string_view name, Directory directory) {
    Picture picture = require<Textures>().load(name, directory);
    const auto file = Textures::find(name, directory);
    if (!picture || !file) return nullptr;
    const auto policy = require<Textures>().decodesAhead ? std::launch::async : std::launch::deferred;
    MaskPixels pixels = std::async(policy, [path = file->path] {
        return std::make_shared<const Bitmap>(readBitmap(path).value_or(Bitmap({1, 1})));
    });
    return std::make_shared<Mask>(std::move(picture), std::move(pixels));
}

}  // namespace engine

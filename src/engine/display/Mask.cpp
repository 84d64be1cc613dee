#include "engine/display/Mask.hpp"

#include "engine/Runtime.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

bool Mask::reveals(Point point) const {
    const Point fraction{point.x / picture_.size.width + 0.5, point.y / picture_.size.height + 0.5};
    if (!(fraction.x >= 0 && fraction.x < 1 && fraction.y >= 0 && fraction.y < 1)) return false;

    if (!pixels_) pixels_ = std::make_shared<Bitmap>(readBitmap(file_).value_or(Bitmap({1, 1})));
    const Point at = pixels_->size.bounds().at(fraction);
    const Pixel pixel = pixels_->at(static_cast<int>(at.x), static_cast<int>(at.y));
    return pixel.r + pixel.g + pixel.b > 0;
}

Ref<Mask> newMask(std::string_view name, Directory directory) {
    Picture picture = require<Textures>().load(name, directory);
    const auto file = Textures::find(name, directory);
    return picture && file ? std::make_shared<Mask>(std::move(picture), file->path) : nullptr;
}

}  // namespace engine

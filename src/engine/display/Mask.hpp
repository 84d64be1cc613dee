#pragma once

#include <filesystem>
#include <future>
#include <string_view>

#include "engine/base/Owner.hpp"
#include "engine/files/Directory.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

struct Bitmap;

/// The pixels of a mask, which a touch reads.
using MaskPixels = std::shared_future<std::shared_ptr<const Bitmap>>;

/// A picture that lets a display object show where it is white. Black, transparent and what lies outside it hide.
class Mask {
public:
    Mask(Picture picture, MaskPixels pixels) : picture_(std::move(picture)), pixels_(std::move(pixels)) {}

    const Picture& picture() const { return picture_; }
    /// Whether anything shows at a point, measured from the mask's centre.
    bool reveals(Point point) const;

private:
    Picture picture_;
    MaskPixels pixels_;
};

/// The mask of a picture file, at the picture's size; null, which masks nothing, if the file cannot be loaded. Where
/// pictures are decoded ahead, so are the pixels that touches read; otherwise the first touch reads them.
Ref<Mask> newMask(std::string_view name, Directory directory = Directory::resources);

}  // namespace engine

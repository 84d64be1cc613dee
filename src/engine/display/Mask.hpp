#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Owner.hpp"
#include "engine/files/Directory.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

struct Bitmap;

/// A picture that lets a display object show where it is white. Black, transparent and what lies outside it hide.
class Mask {
public:
    Mask(Picture picture, std::filesystem::path file) : picture_(std::move(picture)), file_(std::move(file)) {}

    const Picture& picture() const { return picture_; }
    /// Whether anything shows at a point, measured from the mask's centre.
    bool reveals(Point point) const;

private:
    Picture picture_;
    std::filesystem::path file_;
    mutable std::shared_ptr<const Bitmap> pixels_;  // Read at the first touch.
};

/// The mask of a picture file, at the picture's size; null, which masks nothing, if the file cannot be loaded.
Ref<Mask> newMask(std::string_view name, Directory directory = Directory::resources);

}  // namespace engine

#pragma once

#include "engine/base/Owner.hpp"
#include "engine/display/SheetData.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

/// A packed image with its frames. Images cut from one sheet are drawn together.
class ImageSheet {
public:
    ImageSheet(Picture picture, SheetData data);

    /// The sheet over a resource, at the resolution that suits the screen; null if the picture cannot be loaded.
    static Ref<ImageSheet> load(std::string_view name, SheetData data);

    const SheetData& data() const { return data_; }
    const Ref<Texture>& texture() const { return picture_.texture; }
    /// The frame with that number, counted from 1, which must exist.
    const SheetFrame& frame(int index) const;
    /// Where a frame lies in the texture, as fractions of its size.
    Bounds regionOf(const SheetFrame& frame) const;

private:
    Picture picture_;
    SheetData data_;
};

}  // namespace engine

/*
 * Pairs a picture with the data of its frames, and turns a frame's rectangle into fractions of the
 * sheet.
 */
#include "engine/display/ImageSheet.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

ImageSheet::ImageSheet(Picture picture, SheetData data) : picture_(std::move(picture)), data_(std::move(data)) {
    // Zero or less counts as not given, and each side falls back to the picture's size separately.
    if (data_.sheetContentWidth <= 0) data_.sheetContentWidth = picture_.size.width;
    if (data_.sheetContentHeight <= 0) data_.sheetContentHeight = picture_.size.height;
}

Ref<ImageSheet> ImageSheet::load(std::string_view name, SheetData data) {
    Picture picture = require<Textures>().load(name);
    return picture ? std::make_shared<ImageSheet>(std::move(picture), std::move(data)) : nullptr;
}

const SheetFrame& ImageSheet::frame(int index) const {
    const SheetFrame* found = data_.frame(index);
    expect(found, "ERROR : ImageSheet : frame - there is no frame {}", index);
    // `Image` keeps a pointer to this frame, so the frames must stay in place while the sheet
    // lives.
    return *found;
}

Bounds ImageSheet::regionOf(const SheetFrame& frame) const {
    // On a sheet 128 wide, a frame at 32 with width 16 spans 0.25 to 0.375, whatever the texture's
    // size in pixels.
    return {frame.x / data_.sheetContentWidth, frame.y / data_.sheetContentHeight,
            (frame.x + frame.width) / data_.sheetContentWidth, (frame.y + frame.height) / data_.sheetContentHeight};
}

}  // namespace engine

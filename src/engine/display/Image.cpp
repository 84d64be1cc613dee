/*
 * Shows one frame of a sheet as a textured quad. `showFrame` works out, for each frame, the
 * rectangle that was kept after trimming and its map into the texture; drawing, touches and the
 * outline all use that rectangle.
 */
#include "engine/display/Image.hpp"

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Textures.hpp"

namespace engine {

Image::Image(Ref<ImageSheet> sheet, int frameIndex) : sheet_(std::move(sheet)) {
    expect(sheet_, "ERROR : Image : new - no image sheet given");
    showFrame(frameIndex);
}

// A picture becomes a sheet with one frame that covers all of it.
Image::Image(const Picture& picture)
    : Image(
          std::make_shared<ImageSheet>(picture, SheetData{.frames = {{0, 0, picture.size.width, picture.size.height}}}),
          1) {}

void Image::showFrame(int frameIndex) {
    // Points at a frame obtained from the sheet, which `sheet_` keeps alive.
    frame_ = &sheet_->frame(frameIndex);
    frameIndex_ = frameIndex;
    const Point offset = frame_->source ? Point{frame_->source->x, frame_->source->y} : Point{};
    // A frame of 50 by 40, trimmed from 100 by 80 at offset 10, 20, has its corner at -40, -20 and
    // so reaches to 10, 20.
    const Point corner = Bounds::around({}, frame_->fullSize()).at({0, 0}) + offset;
    kept_ = {corner.x, corner.y, corner.x + frame_->width, corner.y + frame_->height};
    toTexture_ = Transform::mapping(kept_, sheet_->regionOf(*frame_));
    // Comes last because `outline` reads `kept_`.
    reshapeStroke();
}

Bounds Image::localBounds() const { return measuresTrimmed ? kept_ : Bounds::around({}, frame_->fullSize()); }

Point Image::anchorPoint() const {
    // Uses the full size even when `measuresTrimmed` is set, so frames of equal full size stay
    // aligned however they were trimmed.
    return Bounds::around({}, frame_->fullSize()).at({std::clamp(anchorX, 0.0, 1.0), std::clamp(anchorY, 0.0, 1.0)});
}

std::vector<Point> Image::outline() const {
    return {kept_.at({0, 0}), kept_.at({1, 0}), kept_.at({1, 1}), kept_.at({0, 1})};
}

void Image::draw(DrawContext& context) const {
    context.addQuad(kept_, {.texture = sheet_->texture(), .toTexture = toTexture_, .color = fillColor()});
    drawStroke(context);
}

Ref<Image> newImage(std::string_view name, Directory directory) {
    const Picture picture = require<Textures>().load(name, directory);
    return picture ? make<Image>(picture) : nullptr;
}

Ref<Image> newImageRect(std::string_view name, Size size, Directory directory) {
    const Picture picture = require<Textures>().load(name, directory);
    // Frame and sheet both take the given size, so the whole texture is still shown, stretched to
    // fit.
    return picture ? make<Image>(Picture{picture.texture, size}) : nullptr;
}

}  // namespace engine

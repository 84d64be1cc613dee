/*
 * Makes the paint for a shape from a picture, a sheet's frame or a gradient. The constructors
 * settle the texture and its region; paint works out the mapping anew from the bounds it is given.
 */
#include "engine/display/shapes/Fill.hpp"

#include "engine/Runtime.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Textures.hpp"

namespace engine {
namespace {

Bitmap endsOf(const Gradient& gradient) {
    using enum Gradient::Direction;
    const bool isUpright = gradient.direction == down || gradient.direction == up;
    Bitmap ends(isUpright ? PixelSize{1, 2} : PixelSize{2, 1});
    ends.pixels = {Pixel::of(gradient.from), Pixel::of(gradient.to)};
    // The first pixel is the top or left one, so the two directions that run the other way swap
    // the colours.
    if (gradient.direction == up || gradient.direction == left) std::swap(ends.pixels[0], ends.pixels[1]);
    return ends;
}

}  // namespace

ImageFill::ImageFill(std::string_view name, TextureWraps wrap, Directory directory)
    : wrap(wrap), texture_(require<Textures>().load(name, directory).texture) {}

ImageFill::ImageFill(const ImageSheet& sheet, int frameIndex, TextureWraps wrap)
    : wrap(wrap), texture_(sheet.texture()), region_(sheet.regionOf(sheet.frame(frameIndex))) {}

// Two pixels at twice the shape's size have their centres on its edges, and the card's filter blends between them.
ImageFill::ImageFill(const Gradient& gradient) : scaleX(2), scaleY(2) {
    Bitmap ends = endsOf(gradient);
    texture_ = require<Textures>().create(ends.size, [ends] { return ends; });
}

Paint ImageFill::paint(const Bounds& shape, Color tint) const {
    // At scaleX 0.5 a shape 200 wide gets tiles 100 wide and so spans two of them.
    const Point tile{shape.width() * scaleX, shape.height() * scaleY};
    const bool isPlain = wrap == TextureWraps{} && region_ == unitSquare;
    // The placing leads from texture to shape, hence the inverse. Without a texture the alpha
    // drops to 0, as the bare tint would otherwise fill the shape.
    return {.texture = texture_,
            .toTexture = Transform::placing(shape.center(), tile, rotation, {0.5 + x, 0.5 + y}).inverse(),
            .tiling = isPlain ? std::nullopt : std::optional(Tiling{region_, wrap}),
            .color = texture_ ? tint : tint.withAlpha(0)};
}

}  // namespace engine

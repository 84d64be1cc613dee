#pragma once

#include <string_view>

#include "engine/base/Color.hpp"
#include "engine/base/Owner.hpp"
#include "engine/base/Transform.hpp"
#include "engine/files/Directory.hpp"
#include "engine/render/TextureWrap.hpp"

namespace engine {

class ImageSheet;
class Texture;
struct Paint;

/// A linear blend across a shape.
struct Gradient {
    /// The way from the first colour to the second.
    enum class Direction { down, up, right, left };

    Color from;
    Color to;
    Direction direction = Direction::down;
};

/// A picture that fills a shape. Unscaled, it spans the shape's bounds once.
class ImageFill {
public:
    /// Of a picture file. If that cannot be loaded, the shape shows nothing.
    explicit ImageFill(std::string_view name, TextureWraps wrap = {}, Directory directory = Directory::resources);
    /// Of one frame of a sheet.
    ImageFill(const ImageSheet& sheet, int frameIndex, TextureWraps wrap = {});
    explicit ImageFill(const Gradient& gradient);

    double x = 0;  ///< How far the shape's centre lies right of the picture's, in picture widths.
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    TextureWraps wrap;

    /// How to paint a shape with these bounds.
    Paint paint(const Bounds& shape, Color tint) const;

private:
    Ref<Texture> texture_;
    Bounds region_{0, 0, 1, 1};
};

}  // namespace engine

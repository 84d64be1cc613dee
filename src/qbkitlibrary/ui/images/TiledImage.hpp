#pragma once

#include <vector>

#include "engine/display/Sprite.hpp"
#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"
#include "qbkitlibrary/ui/images/Tiling.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"

namespace qb {

struct TiledImageParams {
    ImageReference image;
    double width = 0;  ///< A direction with neither a size nor a count has one tile.
    double height = 0;
    Tiling tiling;
};

/// A row, a column or a block of copies of one picture, centred on its position.
class TiledImage : public Group, public Colorable {
public:
    explicit TiledImage(const TiledImageParams& params);

    /// Every tile, in the order in which they were made.
    const std::vector<Ref<DisplayObject>>& images() const { return images_; }
    /// Tints every tile.
    void setFillColor(Color color) override;

private:
    Ref<Group> newLine(Axis axis, const TiledImageParams& params);

    std::vector<Ref<DisplayObject>> images_;
};

struct TiledSpriteParams {
    Ref<ImageSheet> imageSheet;
    std::vector<SpriteSequence> sequenceData;
    std::string sequenceName;  ///< By default the first.
    double width = 0;
    double height = 0;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
};

/// A tiled image of sprites that play together.
class TiledSprite : public TiledImage {
public:
    explicit TiledSprite(const TiledSpriteParams& params);

    void play();
    void pause();
    void setSequence(std::string_view name);
};

struct TexturedImageParams {
    ImageReference image;
    std::optional<double> width, height;  ///< By default the frame's size.
    Texturing texturing;
};

namespace QBStyle {

inline Ref<TiledImage> newTiledImage(const TiledImageParams& params) { return make<TiledImage>(params); }
inline Ref<TiledSprite> newTiledSprite(const TiledSpriteParams& params) { return make<TiledSprite>(params); }
/// One rectangle at the origin whose fill repeats the picture.
Ref<Rect> newTiledTexturedImage(const TexturedImageParams& params);

}  // namespace QBStyle
}  // namespace qb

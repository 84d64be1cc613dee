#pragma once

#include <optional>

#include "engine/render/TextureWrap.hpp"

namespace qb {

/// How copies of a picture are laid side by side.
struct Tiling {
    double tileOffsetX = 0;  ///< The gap between tiles; below 0 they overlap.
    double tileOffsetY = 0;
    int horizontalTiles = 0;  ///< At least this many, whatever the size.
    int verticalTiles = 0;
    bool constrainScale = false;      ///< The tiles keep their size and are not squeezed to fit.
    bool mirrorHorizontally = false;  ///< Flips every second tile.
    bool mirrorVertically = false;
};

/// How a picture repeats as the fill of one rectangle.
struct Texturing {
    std::optional<double> tileWidth, tileHeight;  ///< By default the frame's size.
    engine::TextureWrap xTextureWrapMode = engine::TextureWrap::repeat;
    engine::TextureWrap yTextureWrapMode = engine::TextureWrap::repeat;
};

}  // namespace qb

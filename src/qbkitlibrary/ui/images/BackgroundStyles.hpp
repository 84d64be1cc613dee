#pragma once

#include "engine/display/shapes/Fill.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"
#include "qbkitlibrary/ui/images/Tiling.hpp"

namespace qb {

/// A tiled picture, one picture that fills the screen, or a plain colour: the first of these that it describes.
struct BackgroundStyle {
    ImageReference image;
    std::optional<Tiling> tiled;
    bool constrainScale = false;  ///< A picture that is not tiled keeps its own size.
    std::optional<Color> color;
    std::optional<double> width, height;
};

struct GradientStyle {
    Color initialColor{1, 1, 1, 1};
    Color finalColor{0, 0, 0, 0};
    Gradient::Direction orientation = Gradient::Direction::up;
};

/// A piece of a border is stretched to its length.
struct Scaled {};

/// An edge or a corner of a border.
struct BorderPiece {
    ImageReference image;
    std::variant<std::monostate, Tiling, Scaled, Texturing> fit;  ///< By default the picture keeps its size.
    std::optional<double> width, height;  ///< An edge's length; by default what its insets leave of the border's.
    double insetTop = 0;
    double insetRight = 0;
    double insetBottom = 0;
    double insetLeft = 0;
    double xScale = 1;  ///< Applied last: -1 mirrors the piece.
    double yScale = 1;
};

struct BorderStyle {
    std::optional<BorderPiece> topBorder, bottomBorder, leftBorder, rightBorder;
    std::optional<BorderPiece> topLeftCorner, topRightCorner, bottomRightCorner, bottomLeftCorner;
};

}  // namespace qb

#pragma once

#include <vector>

#include "qbkitlibrary/ui/images/ImageReference.hpp"

namespace qb {

class QBGridController;

/// What a cell of a grid shows; without an image it is empty.
struct GridCell {
    ImageReference image;
    double offsetX = 0;
    double offsetY = 0;
    double offsetXVariation = 0;  ///< Up to this much is added at random, each time that the cell is built.
    double offsetYVariation = 0;
};

/// Names a cell; both count from 1.
struct GridIndex {
    int column = 0;
    int row = 0;

    auto operator<=>(const GridIndex&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

/// Whether a grid repeats without end in each direction.
struct GridLoops {
    bool x = true;
    bool y = true;
};

struct GridOptions {
    std::vector<std::vector<GridCell>> images;  ///< By row, then column. Without them the two functions are asked.
    double width = contentSize.width;           ///< Of one cell.
    double height = contentSize.height;
    /// How many cells beyond each edge of the screen are built.
    double offsetLeft = 0, offsetRight = 0, offsetTop = 0, offsetBottom = 0;
    /// How many cells beyond each edge are kept; by default the same.
    std::optional<double> exitOffsetLeft, exitOffsetRight, exitOffsetTop, exitOffsetBottom;
    double xInitial = 0;
    double yInitial = 0;
    GridLoops loops;
    std::function<GridCell(QBGridController&, GridIndex imageIndex)> getImageForCoordinates;
    std::function<GridIndex()> getGridDimensions;  ///< Gives the last cell: how many columns and rows there are.
    /// Gives the position in the group at which an image goes; without one it goes on top.
    std::function<std::optional<int>(QBGridController&, DisplayObject& image, GridIndex)> getZIndexForItem;
};

}  // namespace qb

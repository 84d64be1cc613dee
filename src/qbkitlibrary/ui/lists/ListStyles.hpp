#pragma once

#include <optional>
#include <string>

#include "engine/base/Color.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"

namespace qb {

/// The look of a scroll list; its options are those of `ScrollListParams`.
struct TableViewStyle {
    Axis orientation = Axis::horizontal;
    std::string mask;
    std::optional<double> maskX, maskY;  ///< By default the list's centre.
    double xOffset = 0;
    double yOffset = 0;
    bool disableFocus = false;
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
    double headerPreviousOffSet = 0;
    double headerNextOffSet = 0;
};

struct ScrollViewStyle {
    engine::Color backgroundColor;
    bool hideBackground = false;
    std::string maskFile;     ///< Clips the content; centred on the view.
    double friction = 0.972;  ///< What is left of a glide's speed after each frame.
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
};

/// Base of the style of a list's cells, whose members are the business of the code that builds the cells.
struct CellStyle {
    virtual ~CellStyle() = default;
};

}  // namespace qb

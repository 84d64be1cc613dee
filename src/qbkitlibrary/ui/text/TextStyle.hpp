/*
 * Describes the look of a text as plain data, its shadow being a reference to another text style.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace qb {

struct TextStyle {
    std::string font;
    double size = 16;
    engine::Color color;
    // Only font, size and colour are taken from it, not its own shadow.
    StyleRef<TextStyle> shadowStyle;
    std::vector<engine::Point> shadowOffset;  ///< One for each copy: `{{2, 2}}`.
};

}  // namespace qb

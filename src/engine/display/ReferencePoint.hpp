#pragma once

#include "engine/base/Geometry.hpp"

namespace engine {

/// The nine points of a bounding box, row by row.
enum class ReferencePoint {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
};

/// Where the point lies, as fractions of the box's width and height from its top left.
constexpr Point anchorOf(ReferencePoint point) {
    const int column = static_cast<int>(point) % 3;
    const int row = static_cast<int>(point) / 3;
    return {column / 2.0, row / 2.0};
}

}  // namespace engine

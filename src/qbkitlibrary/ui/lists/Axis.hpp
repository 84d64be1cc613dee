#pragma once

#include "engine/base/Geometry.hpp"

namespace qb {

/// The direction in which a list or a strip of tabs runs.
enum class Axis { horizontal, vertical };

/// The component of a point along the axis.
constexpr double along(Axis axis, engine::Point point) { return axis == Axis::horizontal ? point.x : point.y; }
constexpr double along(Axis axis, engine::Size size) { return axis == Axis::horizontal ? size.width : size.height; }

/// The offset that goes that far along the axis.
constexpr engine::Point stepAlong(Axis axis, double distance) {
    return axis == Axis::horizontal ? engine::Point{distance, 0} : engine::Point{0, distance};
}

/// The left or top edge.
constexpr double nearEdge(Axis axis, const engine::Bounds& bounds) { return along(axis, bounds.at({0, 0})); }
/// The right or bottom edge.
constexpr double farEdge(Axis axis, const engine::Bounds& bounds) {
    return axis == Axis::horizontal ? bounds.xMax : bounds.yMax;
}

}  // namespace qb

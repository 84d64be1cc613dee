/*
 * Shorthands that pass their arguments on to `make`, one for each way of building a shape.
 */
#pragma once

#include "engine/display/shapes/Circle.hpp"
#include "engine/display/shapes/Line.hpp"
#include "engine/display/shapes/Polygon.hpp"
#include "engine/display/shapes/Rect.hpp"

// Each of these builds a shape on top of the stage.
namespace engine {

inline Ref<Rect> newRect(Point center, Size size) { return make<Rect>(center, size); }
inline Ref<Rect> newRoundedRect(Point center, Size size, double radius) { return make<Rect>(center, size, radius); }
inline Ref<Circle> newCircle(Point center, double radius) { return make<Circle>(center, radius); }
// The vertices are taken by value and moved on, so a caller that hands over a temporary pays for
// no copy.
inline Ref<Polygon> newPolygon(Point center, std::vector<Point> vertices) {
    return make<Polygon>(center, std::move(vertices));
}
// No centre is given here; the points alone place the line.
inline Ref<Line> newLine(const std::vector<Point>& points) { return make<Line>(points); }

}  // namespace engine

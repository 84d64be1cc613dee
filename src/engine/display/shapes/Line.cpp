/*
 * Stores points relative to the first one given; append subtracts that same start even after the
 * line has moved.
 */
#include "engine/display/shapes/Line.hpp"

#include "engine/base/Error.hpp"

namespace engine {

Line::Line(const std::vector<Point>& points) : start_(points.empty() ? Point{} : points.front()) {
    expect(points.size() >= 2, "ERROR : Line : new - a line needs two points");
    strokeWidth = 1;
    setPosition(start_);
    for (const Point point : points) append(point);
}

void Line::append(Point point) {
    points_.push_back(point - start_);
    reshape();
}

}  // namespace engine

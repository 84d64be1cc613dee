/*
 * Shifts the vertices so that the centre of their bounds becomes the origin, and tests touches by
 * counting the sides to the right of the point.
 */
#include "engine/display/shapes/Polygon.hpp"

#include "engine/base/Error.hpp"

namespace engine {

Polygon::Polygon(Point center, std::vector<Point> vertices) : vertices_(std::move(vertices)) {
    expect(vertices_.size() >= 3, "ERROR : Polygon : new - a polygon needs three vertices");
    const Bounds given = Bounds::of(vertices_);
    for (Point& vertex : vertices_) vertex = vertex - given.center();
    bounds_ = Bounds::around({}, given.size());
    setPosition(center);
}

bool Polygon::covers(Point local) const {
    bool isInside = false;
    Point from = vertices_.back();
    for (const Point to : vertices_) {
        // False for a horizontal side, so the division below never meets a zero height.
        const bool spansRow = (from.y > local.y) != (to.y > local.y);
        if (spansRow && local.x < from.x + (local.y - from.y) * (to.x - from.x) / (to.y - from.y)) isInside = !isInside;
        from = to;
    }
    return isInside;
}

}  // namespace engine

#pragma once

#include "engine/display/shapes/Shape.hpp"

namespace engine {

/// A stroke through points of its parent, one wide at first. Its position is its first point, whatever its anchor.
class Line : public Shape {
public:
    explicit Line(const std::vector<Point>& points);

    /// Draws the line on to another point, given as the first ones were.
    void append(Point point);

    Bounds localBounds() const override { return Bounds::of(points_); }

protected:
    std::vector<Point> outline() const override { return points_; }
    bool isClosed() const override { return false; }
    Point anchorPoint() const override { return {}; }

private:
    Point start_;
    std::vector<Point> points_;
};

}  // namespace engine

#pragma once

#include "engine/display/shapes/Shape.hpp"

namespace engine {

/// A polygon whose sides do not cross. The centre of its bounds lies at `center`, wherever its vertices are given.
class Polygon : public Shape {
public:
    Polygon(Point center, std::vector<Point> vertices);

    Bounds localBounds() const override { return bounds_; }

protected:
    std::vector<Point> outline() const override { return vertices_; }
    bool covers(Point local) const override;

private:
    std::vector<Point> vertices_;
    Bounds bounds_;
};

}  // namespace engine

/*
 * Draws a circle as a square whose corners are rounded by the full radius, which leaves no
 * straight sides; touches are tested against the true circle instead of that outline.
 */
#pragma once

#include <cmath>

#include "engine/display/shapes/RoundedOutline.hpp"
#include "engine/display/shapes/Shape.hpp"

namespace engine {

class Circle : public Shape {
public:
    Circle(Point center, double radius) : radius_(std::max(radius, 0.0)) { setPosition(center); }

    double radius() const { return radius_; }

    Bounds localBounds() const override { return {-radius_, -radius_, radius_, radius_}; }

protected:
    std::vector<Point> outline() const override { return roundedOutline(localBounds().size(), radius_); }
    bool covers(Point local) const override { return std::hypot(local.x, local.y) <= radius_; }

private:
    double radius_;
};

}  // namespace engine

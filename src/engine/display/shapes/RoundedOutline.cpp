/*
 * Lays points along a quarter circle at each corner in turn; the straight sides arise between one
 * corner's last point and the next one's first.
 */
#include "engine/display/shapes/RoundedOutline.hpp"

#include <cmath>

#include "engine/base/Transform.hpp"

namespace engine {

std::vector<Point> roundedOutline(Size size, double radius) {
    // A radius of 30 in a 100 by 40 rectangle becomes 20.
    radius = std::max(0.0, std::min({radius, size.width / 2, size.height / 2}));
    // So many sides stay within a twelfth of a point of the true arc.
    const int sides = static_cast<int>(std::clamp(std::ceil(2 * std::sqrt(radius)), 1.0, 64.0));
    const Bounds centres = Bounds::around({}, {size.width - 2 * radius, size.height - 2 * radius});

    std::vector<Point> points;
    double quarter = 0;
    for (const Point corner : {Point{1, 1}, Point{0, 1}, Point{0, 0}, Point{1, 0}}) {
        // Includes both ends: radius 16 gives 8 sides and 9 points per corner.
        for (int side = 0; side <= sides; ++side) {
            const double degrees = 90 * (quarter + 1.0 * side / sides);
            points.push_back(Transform::placing(centres.at(corner), {1, 1}, degrees).apply(Point{radius, 0}));
        }
        ++quarter;
    }
    return points;
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <span>

namespace engine {

/// A position or an offset; x runs to the right and y down.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle, edges included.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }
    /// The smallest rectangle that holds the points, of which there is at least one.
    static constexpr Bounds of(std::span<const Point> points) {
        Bounds all = around(points.front(), {});
        for (const Point point : points) all = all.united(around(point, {}));
        return all;
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    /// The point at the given fractions of the width and height, from the top left.
    constexpr Point at(Point fraction) const { return {xMin + fraction.x * width(), yMin + fraction.y * height()}; }
    constexpr Point center() const { return at({0.5, 0.5}); }

    constexpr bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr bool intersects(const Bounds& other) const {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }
    /// The smallest rectangle that holds both.
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    /// What both cover; its width or height is negative if they lie apart.
    constexpr Bounds intersected(const Bounds& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine

#pragma once

#include "engine/base/Geometry.hpp"

namespace engine {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales about `pivot`, turns clockwise by `degrees` about it and moves it to `position`.
    static Transform placing(Point position, Point scale, double degrees, Point pivot = {});
    static Transform moving(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    /// Stretches and moves one rectangle onto another.
    static Transform mapping(const Bounds& from, const Bounds& to);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped corners.
    Bounds apply(const Bounds& bounds) const;

    /// False when the plane is flattened to a line or a point.
    bool isInvertible() const;
    /// The way back; a map that has none sends everything to the origin.
    Transform inverse() const;

    /// The map that applies `inner` first, then this one.
    Transform operator*(const Transform& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace engine

#pragma once

#include <cmath>
#include <numbers>

#include "engine/base/Geometry.hpp"

// Box2D is tuned for things of about a metre, and turns in radians.
namespace engine::units {

inline constexpr double pointsPerMetre = 30;

inline float toMetres(double points) { return static_cast<float>(points / pointsPerMetre); }
inline float toRadians(double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180); }
inline double toDegrees(float radians) { return radians * 180 / std::numbers::pi; }

template <class Vector>
Vector toMetres(Point point) {
    return {toMetres(point.x), toMetres(point.y)};
}

template <class Vector>
Point toPoints(const Vector& metres) {
    return Point{metres.x, metres.y} * pointsPerMetre;
}

/// Box2D aborts on anything else.
inline bool isFinite(Point point) { return std::isfinite(toMetres(point.x)) && std::isfinite(toMetres(point.y)); }

}  // namespace engine::units

#pragma once

#include <cmath>

#include "engine/base/Geometry.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"

// The particle engine's directions are in degrees: 0 is up the screen and 90 to the right.
namespace qb {

/// The vector of length 1 in that direction.
inline engine::Point unitHeading(double degrees) {
    return {std::sin(degrees * kDegreesToRadians), -std::cos(degrees * kDegreesToRadians)};
}

/// The direction of a vector; 90 for one without length.
inline double headingOf(engine::Point vector) { return std::atan2(vector.y, vector.x) * kRadiansToDegrees + 90; }

/// A vector as long as this one, in that direction.
inline engine::Point turnedTo(engine::Point vector, double degrees) {
    return unitHeading(degrees) * std::hypot(vector.x, vector.y);
}

}  // namespace qb

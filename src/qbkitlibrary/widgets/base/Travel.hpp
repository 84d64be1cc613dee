#pragma once

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// 1, -1 or 0.
constexpr double signum(double value) { return (value > 0) - (value < 0); }

/// The point at that fraction of the way; it may lie beyond either end.
constexpr Point partWay(Point from, Point to, double fraction) { return from + (to - from) * fraction; }

/// One whole size in the given direction, on each axis that the direction uses.
constexpr Point strideOf(Size size, Point orientation) {
    return {signum(orientation.x) * size.width, signum(orientation.y) * size.height};
}

/// How long a change takes at a speed per millisecond. Without a speed it takes a moment, however large it is.
constexpr Millis travelTime(double distance, double speed) { return speed > 0 ? Millis(distance / speed) : 200ms; }

}  // namespace qb

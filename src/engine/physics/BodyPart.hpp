#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.hpp"

namespace engine {

/// Two parts meet when each one's category is in the other's mask. Within one group other than 0 they always do if it
/// is positive, and never if it is negative.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
    std::int16_t groupIndex = 0;

    bool operator==(const CollisionFilter&) const = default;
};

/// One piece of a body, in points from the position of its display object. With neither a shape nor a radius it is the
/// rectangle that the object covers when it gets its body.
struct BodyPart {
    std::vector<Point> shape;  ///< A convex outline of three to eight corners.
    std::optional<double> radius;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false;  ///< Reports overlaps and pushes nothing.
    CollisionFilter filter;

    bool operator==(const BodyPart&) const = default;
};

}  // namespace engine

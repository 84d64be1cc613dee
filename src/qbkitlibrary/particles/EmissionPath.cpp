/*
 * Lays lines end to end and picks random birth places on them. The corners begin with the origin,
 * so there is one more corner than lines, and line `i` runs from corner `i` to corner `i + 1`.
 */
#include "qbkitlibrary/particles/EmissionPath.hpp"

#include "engine/display/shapes/Line.hpp"
#include "qbkitlibrary/particles/Heading.hpp"

namespace qb {

EmissionPath::EmissionPath(EmissionPathParams params) : params_(std::move(params)) {
    for (const auto& line : params_.lines) {
        // Adding 90 turns an angle from the x axis into a heading from straight up: angle 0 and
        // length 10 lead to (10, 0).
        corners_.push_back(corners_.back() + unitHeading(line.angle + 90) * line.length);
    }
    if (params_.visible && !isEmpty()) emplace<Line>(corners_)->strokeColor = {1, 1, 0};
}

EmissionPath::Spot EmissionPath::pickSpot() const {
    const auto line = static_cast<std::size_t>(randomSource().integer(0, static_cast<int>(params_.lines.size()) - 1));
    const double along = params_.cornersOnly ? 0 : randomSource().fraction();
    return {.position = localToContent(corners_[line] + (corners_[line + 1] - corners_[line]) * along),
            .turn = params_.useEmitterRotation ? 0 : params_.lines[line].angle};
}

}  // namespace qb

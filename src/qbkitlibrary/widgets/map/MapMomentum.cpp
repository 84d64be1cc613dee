/*
 * Carries a flicked map on by moving it each frame by its speed times the time elapsed, then
 * cutting the speed by a tenth, until it is slow or the move fails.
 */
#include "qbkitlibrary/widgets/map/MapMomentum.hpp"

#include <algorithm>
#include <cmath>

namespace qb {

void MapMomentum::startMovementWithSpeed(const Owner& map, Point speed, const std::function<bool(Point)>& move) {
    constexpr double friction = 0.9;
    constexpr double stopSpeed = 0.25;

    stopMovementWithSpeed();
    auto glide = [this, speed, move, lastTime = std::optional<Millis>()](const EnterFrameEvent& frame) mutable {
        // The first frame only notes its time, as there is no earlier one to measure a step from.
        const auto previous = std::exchange(lastTime, frame.time);
        if (!previous) return;
        const bool hasMoved = move(speed * (frame.time - *previous).count());
        speed = speed * friction;
        if (!hasMoved || std::max(std::abs(speed.x), std::abs(speed.y)) < stopSpeed) stopMovementWithSpeed();
    };
    frames_ = runtime().addEventListener<EnterFrameEvent>(map, std::move(glide));
}

}  // namespace qb

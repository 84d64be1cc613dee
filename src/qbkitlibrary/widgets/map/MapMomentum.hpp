#pragma once

#include <functional>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The module that lets a flicked map glide on. All maps share it, so that one glides at a time.
class MapMomentum {
public:
    /// Calls `move` each frame with an ever shorter step, until that is slow or `move` reports a failure. The speed is
    /// in content units a millisecond.
    void startMovementWithSpeed(const Owner& map, Point speed, const std::function<bool(Point)>& move);
    void stopMovementWithSpeed() { frames_.remove(); }

private:
    Listener frames_;
};

}  // namespace qb

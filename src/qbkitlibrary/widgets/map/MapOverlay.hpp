#pragma once

#include "qbkitlibrary/widgets/map/MapHitArea.hpp"

namespace qb {

/// Lies above a map. It lets a tap through to the map's buttons, and hands a drag or a pinch that begins on one of
/// them to the hit area.
class MapOverlay : public TouchArea {
public:
    MapOverlay(const Bounds& window, MapHitArea& hitArea);

    /// Forgets the finger that it watches.
    void reset() { firstTouch_.reset(); }

private:
    bool onTouch(const TouchEvent& event);
    bool begin(const TouchEvent& event);
    bool isInEdgeBand(Point point) const;

    MapHitArea& hitArea_;
    std::optional<TouchEvent> firstTouch_;
};

}  // namespace qb

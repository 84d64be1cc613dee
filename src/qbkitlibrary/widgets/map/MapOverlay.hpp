#pragma once

#include "qbkitlibrary/widgets/map/MapHitArea.hpp"

namespace qb {

/// Lies above a map. It lets a tap through to the map's buttons, hands a drag that leaves one of them to the hit area,
/// and turns a second finger into a pinch. It counts the fingers that it has seen come down and not yet go.
class MapOverlay : public TouchArea {
public:
    /// `window` is the area that it covers, in its parent's coordinates and, as `contentArea`, in content ones.
    MapOverlay(const Bounds& window, const Bounds& contentArea, MapHitArea& hitArea);

    /// How many fingers it counts, and the first of them as it last saw it.
    int touches() const { return touches_; }
    const std::optional<TouchEvent>& firstTouch() const { return firstTouch_; }
    /// Counts one finger fewer for a touch that ended elsewhere.
    void countEnd(const TouchEvent& event);
    /// Counts no finger, and forgets the first.
    void reset();

private:
    bool onTouch(const TouchEvent& event);
    bool applyRules(const TouchEvent& event);
    void handOver(const TouchEvent& first);
    void forgetLiftedFirstTouch();
    bool isInEdgeBand(Point point) const;

    MapHitArea& hitArea_;
    Bounds contentArea_;
    int touches_ = 0;
    std::optional<TouchEvent> firstTouch_;
};

}  // namespace qb

#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// What the fingers on a map ask for.
struct MapGestures {
    std::function<bool()> areHeard;
    std::function<void(Point)> pan;
    std::function<void(Point speed)> fling;
    std::function<void(double)> zoom;
    /// Hears the end of each finger that the hit area followed.
    std::function<void(const TouchEvent&)> handOnEnd;
};

/// Lies beneath a map, and reads one finger as a drag or a flick and two as a pinch.
class MapHitArea : public TouchArea {
public:
    MapHitArea(const Bounds& window, MapGestures gestures);

    bool isListening() const { return gestures_.areHeard(); }
    int numTouches() const { return static_cast<int>(touches_.size()); }
    /// Lets go of every finger.
    void reset();

private:
    struct DragStart {
        Point position;
        Millis time;
    };

    void take(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void lift(const TouchEvent& event);
    void zoomControl();

    MapGestures gestures_;
    std::map<TouchId, Point> touches_;
    std::optional<DragStart> start_;
    std::optional<double> pinchReference_;  // A squared distance.
};

}  // namespace qb

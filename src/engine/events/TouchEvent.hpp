#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Time.hpp"

namespace engine {

class DisplayObject;

/// Tells the fingers on the screen apart. No two touches of one run share an id.
using TouchId = int;

enum class TouchPhase { began, moved, ended, cancelled };

/// One step of one finger, in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    TouchId id = 0;
    Millis time{};
    DisplayObject* target = nullptr;  ///< The object whose listener is being called; null for the runtime's.

    Point position() const { return {x, y}; }
    Point start() const { return {xStart, yStart}; }
    /// Whether the finger is gone, be it lifted or taken away by the system.
    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    TouchEvent withPhase(TouchPhase other) const {
        TouchEvent copy = *this;
        copy.phase = other;
        return copy;
    }
};

/// A finger lifted about where it came down. It follows the touch's last event, whoever handled that.
struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

}  // namespace engine

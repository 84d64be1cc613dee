#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/events/Events.hpp"
#include "engine/events/TouchEvent.hpp"

namespace engine {

/// Collects what the window, a replay or a test reports, and delivers it at the start of the next tick.
class Input {
public:
    /// The source's own number for a finger or the mouse; it may be used again once that finger is up.
    using Finger = std::int64_t;

    /// Reports a finger, in content coordinates. Of its moves within one tick only the last is delivered.
    void touch(TouchPhase phase, Point position, Finger finger = 0);
    void key(KeyEvent event) { queue_.emplace_back(std::move(event)); }
    void text(std::string typed) { queue_.emplace_back(TextInputEvent{std::move(typed)}); }
    /// Reports that the device was turned.
    void turn(Orientation orientation) { queue_.emplace_back(OrientationEvent{orientation}); }
    void accelerate(const AccelerometerEvent& reading) { queue_.emplace_back(reading); }

    /// Ends every touch now with the phase `cancelled`, as when the system takes over the screen.
    void cancelTouches();
    /// Delivers what has been reported; the runtime calls it.
    void deliver();

    Orientation orientation() const { return orientation_; }

    /// While it is off, a finger that comes down beside another is not heard.
    bool isMultitouch = true;
    /// How many readings a second the program asks of the accelerometer.
    double accelerometerRate = 10;

private:
    struct FingerReport {
        TouchPhase phase;
        Point position;
        Finger finger;
    };
    struct Contact {
        TouchEvent last;
        bool hasStrayed = false;
    };
    struct Tap {
        TapEvent event;
        Millis time;
    };
    using Report = std::variant<FingerReport, KeyEvent, TextInputEvent, OrientationEvent, AccelerometerEvent>;

    void deliverReport(const FingerReport& report);
    void deliverReport(const OrientationEvent& event);
    template <class Event>
    void deliverReport(const Event& event);
    void tapAt(Point position);

    std::vector<Report> queue_;
    std::map<Finger, Contact> contacts_;
    std::optional<Tap> lastTap_;
    TouchId lastId_ = 0;
    Orientation orientation_ = Orientation::portrait;
};

}  // namespace engine

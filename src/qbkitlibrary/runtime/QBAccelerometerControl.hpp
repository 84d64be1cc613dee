#pragma once

#include <vector>

#include "qbkitlibrary/core/Screen.hpp"

namespace qb {

class QBAccelerometerControl;

struct AccelerometerControlParams {
    /// The bounds of the position.
    double xMin = screenAtLoad<QBAccelerometerControl>().screenLeft;
    double xMax = screenAtLoad<QBAccelerometerControl>().screenRight;
    double yMin = screenAtLoad<QBAccelerometerControl>().screenTop;
    double yMax = screenAtLoad<QBAccelerometerControl>().screenBottom;
    /// The gain of the tilt, and its limits after that.
    double xAcceleration = 1, yAcceleration = 1;
    double xGravityMin = -0.5, xGravityMax = 0.5;
    double yGravityMin = -0.5, yGravityMax = 0.5;
    /// How far a tilt moves the position: at 2, a tilt of 0.5 reaches the bound.
    double xGravityScale = 2, yGravityScale = 2;
    double frequency = 10;  ///< Readings a second.
    /// The orientations that the control follows, in order of preference.
    std::vector<Orientation> suportedOrientations{Orientation::portrait, Orientation::portraitUpsideDown};
};

/// Dispatched on the runtime for each reading: its x and y values are along the screen's axes, after gain and limits.
struct AccelerometerControlEvent : AccelerometerEvent {
    double x = 0, y = 0;
    double xGravityTotal = 0, yGravityTotal = 0;  ///< The sums of the instant values so far.
};

/// Turns the tilt of the device into a position inside a rectangle.
class QBAccelerometerControl : public Owner {
public:
    struct Tilt {
        Point gravity;
        Point instant;
    };

    explicit QBAccelerometerControl(AccelerometerControlParams given = {});

    /// Starts and stops listening to the device.
    void activate();
    void deactivate();
    /// Makes the way in which the device was held at the last reading count as level.
    void calibrate() { level_ = lastReading_; }
    /// Puts the position in the middle of the bounds.
    void initialize();
    /// Maps the device's axes for that orientation, if it is a supported one.
    void setOrientation(Orientation orientation);

    /// Takes a reading, and gives its tilt along the screen's axes before the limits.
    Tilt getGravityForEvent(const AccelerometerEvent& event);
    void onAccelerate(const AccelerometerEvent& event);
    void onChangeOrientation(const OrientationEvent& event) { setOrientation(event.type); }

    /// The position and the tilt as last dispatched.
    const AccelerometerControlEvent& state() const { return state_; }

    AccelerometerControlParams params;

private:
    bool supports(Orientation orientation) const;

    AccelerometerControlEvent state_;
    Tilt lastReading_, level_;  // Raw, but with the axes swapped already.
    bool swapsAxes_ = false;
    double sign_ = 1;
};

}  // namespace qb

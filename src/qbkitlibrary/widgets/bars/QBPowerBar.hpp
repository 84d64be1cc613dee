#pragma once

#include "qbkitlibrary/widgets/base/AnimatedWidget.hpp"
#include "qbkitlibrary/widgets/base/PresetPoint.hpp"

namespace qb {

class QBPowerBar;

/// Raised on the runtime.
struct PowerBarEvent {
    enum class Phase { start, pause, resume, stop };

    Phase phase = Phase::start;
    QBPowerBar* target = nullptr;
    double value = 0;
};

struct PowerBarParams {
    ImageReference backgroundImage;
    ImageReference markerImage;
    double markerInsetLeft = 0, markerInsetTop = 0, markerInsetRight = 0, markerInsetBottom = 0;
    double speed = 0.25;            ///< Content units a millisecond.
    int animationTimes = 10;        ///< The legs, each from end to end, of a full sweep.
    PresetPoint<0, 1> orientation;  ///< From the end that reads 0 towards the end that reads 100.
};

/// A meter whose marker sweeps to and fro until the player stops it.
class QBPowerBar : public AnimatedWidget {
public:
    explicit QBPowerBar(const PowerBarParams& params);

    /// Sweeps until `finalCount` legs are left, then goes to `finalValue`, if there is one, and stops. A sweep under
    /// way runs on beside it, and the first of them to stop stops both.
    void start(std::optional<int> finalCount = {}, std::optional<double> finalValue = {});
    /// Runs that many legs, then goes to the value and stops.
    void startWithValue(double value, int animationCount = 0) { start(animationTimes - animationCount, value); }
    /// Each raises its `PowerBarEvent`.
    void stop() override;
    void pause() override;
    void resume() override;

    /// From 0 to 100; always 0 on a bar whose ends coincide.
    double getValue() const;
    /// Puts the marker there at once; a sweep runs on.
    void setValue(double value) { marker_->setPosition(getMarkerPositionForValue(value)); }
    void reset() { setValue(0); }
    Point getMarkerPositionForValue(double value) const;
    /// Moves the marker in a straight line, at the bar's speed.
    void animateMarker(Point to, Handler<> onComplete = {});

    DisplayObject& marker() const { return *marker_; }

    double speed;
    int animationTimes;

private:
    struct Sweep {
        int legsLeft = 0;
        bool goesForth = true;
        std::optional<int> finalCount;
        std::optional<double> finalValue;
    };

    void runLeg(const Sweep& sweep);
    void announce(PowerBarEvent::Phase phase);

    Ref<DisplayObject> marker_;
    Point initial_, final_;
};

}  // namespace qb

/*
 * Sweeps a marker to and fro between two ends of a background and reads its place as a value from
 * 0 to 100. start begins a chain in which the end of each leg calls runLeg for the next, until the
 * legs run out or the requested cut-off is reached, and then the bar stops itself. Start, stop,
 * pause and resume each dispatch an event that carries the value at that moment.
 */
#include "qbkitlibrary/widgets/bars/QBPowerBar.hpp"

#include <algorithm>
#include <cmath>

#include "qbkitlibrary/core/math/PlaneGeometry.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Travel.hpp"

namespace qb {

QBPowerBar::QBPowerBar(const PowerBarParams& params) : speed(params.speed), animationTimes(params.animationTimes) {
    const auto background = add(QBStyle::newPicture(params.backgroundImage));
    // The ends lie half a stride to either side of the background's position. With a reach of 100
    // along x and insets of 10, they stand at -90 and 90 from it.
    const Point reach = strideOf(background->contentBounds().size(), params.orientation) * 0.5;
    initial_ = background->position() + Point{params.markerInsetLeft, params.markerInsetTop} - reach;
    final_ = background->position() - Point{params.markerInsetRight, params.markerInsetBottom} + reach;
    marker_ = add(QBStyle::newPicture(params.markerImage));
    reset();
}

void QBPowerBar::start(std::optional<int> finalCount, std::optional<double> finalValue) {
    runLeg({animationTimes, true, finalCount, finalValue});
    announce(PowerBarEvent::Phase::start);
}

void QBPowerBar::stop() {
    AnimatedWidget::stop();
    announce(PowerBarEvent::Phase::stop);
}

void QBPowerBar::pause() {
    AnimatedWidget::pause();
    announce(PowerBarEvent::Phase::pause);
}

void QBPowerBar::resume() {
    AnimatedWidget::resume();
    announce(PowerBarEvent::Phase::resume);
}

double QBPowerBar::getValue() const {
    const double length = distanceBetweenTwoPoints(initial_, final_);
    if (length == 0) return 0;
    // The value is taken from the distance to the full end: on a length of 200, a marker 50 short
    // of it reads 75.
    return 100 * std::min(1.0, std::abs(length - distanceBetweenTwoPoints(marker_->position(), final_)) / length);
}

Point QBPowerBar::getMarkerPositionForValue(double value) const { return partWay(initial_, final_, value / 100); }

void QBPowerBar::animateMarker(Point to, Handler<> onComplete) {
    // Timing from the marker's present place keeps the speed the same on a leg that starts part of
    // the way along.
    const Millis time = travelTime(distanceBetweenTwoPoints(marker_->position(), to), speed);
    startTransition(marker_, {.x = to.x, .y = to.y, .time = time, .onComplete = std::move(onComplete)});
}

void QBPowerBar::runLeg(const Sweep& sweep) {
    // finalCount is compared with the legs still left, not with those made: 5 legs and a
    // finalCount of 2 run three legs before the cut. An empty finalCount matches no number.
    const bool isCutShort = sweep.legsLeft == sweep.finalCount;
    if (isCutShort && sweep.finalValue) {
        animateMarker(getMarkerPositionForValue(*sweep.finalValue), [this] { stop(); });
    } else if (isCutShort || sweep.legsLeft <= 0) {
        stop();
    } else {
        animateMarker(sweep.goesForth ? final_ : initial_, [this, sweep] {
            runLeg({sweep.legsLeft - 1, !sweep.goesForth, sweep.finalCount, sweep.finalValue});
        });
    }
}

void QBPowerBar::announce(PowerBarEvent::Phase phase) {
    runtime().dispatchEvent(PowerBarEvent{phase, this, getValue()});
}

}  // namespace qb

/*
 * Adds a counting text to a life bar and sends each change of value, stop, pause and resume to
 * both. The label's counting time comes from the bar's own travel length and speed, raised by a
 * constant lead.
 */
#include "qbkitlibrary/widgets/bars/QBLabeledLifeBar.hpp"

#include <cmath>

#include "qbkitlibrary/core/Format.hpp"
#include "qbkitlibrary/core/math/PlaneGeometry.hpp"
#include "qbkitlibrary/widgets/base/Travel.hpp"

namespace qb {
namespace {

/// How much faster than the bar the label runs.
constexpr double labelLead = 1.5;

std::string lifeLabelPattern(const LifeBarLabelParams& label, double totalValue) {
    // The total ends up inside a format, where a per cent sign of its own has to be doubled.
    std::string total;
    // A total text of "50%" becomes "50%%", so that the label's later formatting prints one sign.
    for (const char letter : formatText(label.totalLabelFormat, totalValue))
        total.append(letter == '%' ? 2 : 1, letter);
    // With the default formats and a total of 30 this gives "%d/30". The value's own format goes
    // in as plain text and is filled at each count.
    return formatText(label.labelFormat, label.valueLabelFormat, total);
}

}  // namespace

// The parameters are moved into the base first, so the total is read back through params() and not
// from the emptied argument.
QBLabeledLifeBar::QBLabeledLifeBar(LifeBarParams bar, const LifeBarLabelParams& label)
    : QBLifeBar(std::move(bar), "mask_loading_bar.png"),
      label_(add(QBStyle::newUpdatableText({
          .style = label.labelStyle,
          .x = label.labelOffset.x,
          .y = label.labelOffset.y,
          .referencePoint = label.labelReferencePoint,
          .anchorX = label.anchorX,
          .anchorY = label.anchorY,
          .value = value(),
          .stringFormat = lifeLabelPattern(label, params().totalValue),
      }))) {}

void QBLabeledLifeBar::setValue(double value, bool animated, Handler<> onComplete) {
    // This must come before the base call, which overwrites value(): the counting time needs the
    // old value for the difference.
    label_->setValue(value, animated ? countingTime(value - this->value()) : 0ms);
    QBLifeBar::setValue(value, animated, std::move(onComplete));
}

void QBLabeledLifeBar::stop() {
    label_->stop();
    QBLifeBar::stop();
}

void QBLabeledLifeBar::pause() {
    label_->pause();
    QBLifeBar::pause();
}

void QBLabeledLifeBar::resume() {
    label_->resume();
    QBLifeBar::resume();
}

Millis QBLabeledLifeBar::countingTime(double change) const {
    // A change of 15 with a barValue of 10 counts as 1.5 layer lengths. A barValue of zero gives
    // no length, which avoids the division.
    const double layers = params().barValue == 0 ? 0 : std::abs(change / params().barValue);
    return travelTime(layers * distanceBetweenTwoPoints(placeAt(0), placeAt(1)), params().speed * labelLead);
}

}  // namespace qb

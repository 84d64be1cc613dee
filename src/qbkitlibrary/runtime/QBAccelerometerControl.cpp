#include "qbkitlibrary/runtime/QBAccelerometerControl.hpp"

#include <algorithm>

#include "engine/events/Input.hpp"

namespace qb {
namespace {

// Unlike std::clamp, it has an answer for limits in the wrong order.
double limited(double value, double low, double high) { return std::max(low, std::min(value, high)); }

double positionForTilt(double scaledTilt, double low, double high) {
    return limited(0.5 * (high + low + scaledTilt * (high - low)), low, high);
}

}  // namespace

QBAccelerometerControl::QBAccelerometerControl(AccelerometerControlParams given) : params(std::move(given)) {
    expect(!params.suportedOrientations.empty(),
           "ERROR : GameControl : addAccelerometerControl - Suported orientations is empty!");
    Input& input = runtime().input();
    setOrientation(supports(input.orientation()) ? input.orientation() : params.suportedOrientations.front());
    initialize();
    input.accelerometerRate = params.frequency;
}

void QBAccelerometerControl::activate() {
    deactivate();
    runtime().addEventListener<AccelerometerEvent>(*this, [this](const auto& event) { onAccelerate(event); });
    runtime().addEventListener<OrientationEvent>(*this, [this](const auto& event) { onChangeOrientation(event); });
}

void QBAccelerometerControl::deactivate() {
    runtime().removeEventListeners<AccelerometerEvent>(*this);
    runtime().removeEventListeners<OrientationEvent>(*this);
}

void QBAccelerometerControl::initialize() {
    state_.x = (params.xMin + params.xMax) / 2;
    state_.y = (params.yMin + params.yMax) / 2;
}

bool QBAccelerometerControl::supports(Orientation orientation) const {
    return std::ranges::count(params.suportedOrientations, orientation) > 0;
}

void QBAccelerometerControl::setOrientation(Orientation orientation) {
    using enum Orientation;
    if (!supports(orientation) || orientation == faceUp || orientation == faceDown) return;
    swapsAxes_ = orientation == landscapeLeft || orientation == landscapeRight;
    sign_ = orientation == portrait || orientation == landscapeLeft ? 1 : -1;
}

QBAccelerometerControl::Tilt QBAccelerometerControl::getGravityForEvent(const AccelerometerEvent& event) {
    const auto alongScreen = [this](double x, double y) { return swapsAxes_ ? Point{y, x} : Point{x, y}; };
    lastReading_ = {alongScreen(event.xGravity, event.yGravity), alongScreen(event.xInstant, event.yInstant)};
    // The device's y axis points up, the screen's down.
    const auto gained = [this](Point raw) {
        return Point{raw.x * params.xAcceleration, -raw.y * params.yAcceleration} * sign_;
    };
    return {gained(lastReading_.gravity - level_.gravity), gained(lastReading_.instant - level_.instant)};
}

void QBAccelerometerControl::onAccelerate(const AccelerometerEvent& event) {
    const auto [gravity, instant] = getGravityForEvent(event);
    state_.xGravity = limited(gravity.x, params.xGravityMin, params.xGravityMax);
    state_.yGravity = limited(gravity.y, params.yGravityMin, params.yGravityMax);
    state_.zGravity = event.zGravity;
    state_.xGravityTotal += state_.xInstant = instant.x;
    state_.yGravityTotal += state_.yInstant = instant.y;
    state_.zInstant = event.zInstant;
    state_.x = positionForTilt(params.xGravityScale * state_.xGravity, params.xMin, params.xMax);
    state_.y = positionForTilt(params.yGravityScale * state_.yGravity, params.yMin, params.yMax);
    runtime().dispatchEvent(AccelerometerControlEvent(state_));
}

}  // namespace qb

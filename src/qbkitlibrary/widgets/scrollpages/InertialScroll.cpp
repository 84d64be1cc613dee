/*
 * Turns drag and animation targets into content movement, once a frame. While a finger or a move
 * supplies toPos_, the difference between successive targets becomes the speed; afterwards the
 * shrinking speed supplies the targets itself. The update passes a new target through the
 * subclass's bounded and clears it, and calls onRest once the content stands still.
 */
#include "qbkitlibrary/widgets/scrollpages/InertialScroll.hpp"

#include <cmath>

namespace qb {
namespace {

constexpr double slowestGlide = 1.6;
constexpr double glideFriction = 0.92;

}  // namespace

InertialScroll::InertialScroll(Group& widget, LineMosaic& model, const ScrollControllerConfig& config)
    : ScrollController(widget, model, config) {
    if (config.startPosition) toPos_ = -*config.startPosition;
}

void InertialScroll::setScrollPosition(double pos) {
    toPos_ = oldPos_ = -pos;
    vel_ = 0;
    if (!gameObject_isDead()) update();
}

void InertialScroll::onStart() {
    ScrollController::onStart();
    isFirstUpdate_ = true;
    vel_ = 0;
    oldPos_ = -config().startPosition.value_or(0);
    update();
}

void InertialScroll::update() {
    if (!isSnapping()) updateVelocity();
    if (!toPos_) return;
    if (std::exchange(isFirstUpdate_, false) || *toPos_ != contentPosition()) {
        placeContent(bounded(*std::exchange(toPos_, std::nullopt)));
        reportFrame();
    } else if (vel_ == 0) {
        // A target that is already met stays, and holds the glide up until its speed has died away.
        onRest();
    }
}

void InertialScroll::updateVelocity() {
    if (isDragging() || isAnimating()) {
        if (toPos_) vel_ = *toPos_ - std::exchange(oldPos_, *toPos_);
        return;
    }
    // A speed of 10 becomes 9.2, then 8.464; at 1.6 or less it drops to 0, so that the glide ends
    // instead of creeping on.
    vel_ = std::abs(vel_) > slowestGlide ? vel_ * glideFriction : 0;
    if (!toPos_) toPos_ = contentPosition() + vel_;
}

}  // namespace qb

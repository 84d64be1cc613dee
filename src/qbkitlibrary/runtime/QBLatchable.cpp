/*
 * Drags a physics body after the finger by a joint and, once it is let go, pulls it by a second
 * joint onto a latch point. Collisions count the contacts with overlapped points in `latches_`; a
 * release picks its target there through `getPreferredLatch` and hands it to `latchTo`. While a
 * pull runs, `isPulled_` refuses touches, and a chain of timers guesses from the body's velocity
 * when it has ended. Touches and collisions are heard between start and stop, and take effect
 * while the controls are on.
 */
#include "qbkitlibrary/runtime/QBLatchable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/Config.hpp"

namespace qb {
namespace {

constexpr Millis kPhysicsTimeScale = 450ms;
constexpr double kVelocityEpsilon = 100;
// Gives the joint time to set the body moving; a body still at rest would pass for one that has
// arrived.
constexpr Millis kFirstTravelWait = 30ms;
constexpr int kMostTravelEstimates = 10;

double manhattanLength(Point offset) { return std::abs(offset.x) + std::abs(offset.y); }

bool isOnDisplay(const LatchPoint* latch) { return latch && !latch->isRemoved(); }

}  // namespace

// `config` is declared before `baseRect`, so the rectangle can be sized from it after `given` has
// been moved from.
QBLatchable::QBLatchable(LatchableConfig given)
    : GameObject(given.notifications),
      config(std::move(given)),
      baseRect(emplace<TouchArea>(Bounds::around({config.offsetX, config.offsetY}, {config.width, config.height}))) {
    config.customBuilder ? config.customBuilder(*this) : addDefaultBody();
}

// As a sensor the body reports contacts but pushes nothing away. Without gravity and with strong
// damping it soon rests where it is let go.
void QBLatchable::addDefaultBody() {
    Body& body = physics().addBody(
        *this, BodyType::dynamic,
        BodyPart{.shape = config.shape, .density = config.density, .isSensor = true, .filter = config.collisionFilter});
    body.setGravityScale(0);
    body.setFixedRotation(true);
    body.setLinearDamping(22);
}

void QBLatchable::gameObject_start(bool active) {
    if (configQB().debug) {
        print(
            "QBLatchable : WARNING : DEPRECATED - passing the 'active' flag in QBLatchable gameObject_start is "
            "deprecated. Always set the active status with setLatchControlsActive(true) or "
            "setLatchControlsActive(false) instead.");
    }
    // The flag is kept only for a dead object and is used up by `onStart`. Kept for a running one,
    // it could turn the controls on at a later start.
    startsActive_ = active && gameObject_isDead();
    gameObject_start();
}

void QBLatchable::onStart() {
    touchListener_ = addEventListener<TouchEvent>(*this, [this](const auto& event) { return touch(event); });
    collisionListener_ = addEventListener<CollisionEvent>(*this, [this](const auto& event) { collision(event); });
    setLatchControlsActive(std::exchange(startsActive_, false));
    if (config.onStart) config.onStart();
}

void QBLatchable::onStop() {
    if (config.onStop) config.onStop();
    setLatchControlsActive(false);
    collisionListener_.remove();
    touchListener_.remove();
    // A pull cut short by the stop must not leave touches refused after the next start.
    isPulled_ = false;
}

void QBLatchable::onPause() {
    if (config.onPause) config.onPause();
}

void QBLatchable::onResume() {
    if (config.onResume) config.onResume();
}

void QBLatchable::setLatchControlsActive(bool active) {
    latchControlsActive_ = active;
    if (!active) deleteJoints();
}

void QBLatchable::finishTouch() {
    if (std::exchange(isFocused_, std::nullopt)) stage().releaseFocus(*this);
    dragJoint_.reset();
}

void QBLatchable::deleteJoints() {
    finishTouch();
    latchJoint_.reset();
}

bool QBLatchable::touch(const TouchEvent& event) {
    if (isPulled_) return false;
    if (latchControlsActive_ && config.onTouch) config.onTouch(event);
    // Asked again because the callback may have turned the controls off.
    if (!latchControlsActive_) return false;

    if (event.phase == TouchPhase::began) {
        // A second finger that lands takes over, since this drops the focus and joint of the
        // first.
        deleteJoints();
        stage().setFocus(this, event.id);
        isFocused_ = event.id;
        dragJoint_ = newJoint(event.position());
    } else if (event.id == isFocused_ && event.isOver()) {
        // The drag ends first, because `latchTo` does nothing while a finger is still recorded.
        finishTouch();
        if (LatchPoint* latch = getPreferredLatch()) latchTo(latch);
    } else if (event.id == isFocused_ && dragJoint_) {
        dragJoint_->setTarget(event.position());
    }
    return true;
}

void QBLatchable::collision(const CollisionEvent& event) {
    if (!latchControlsActive_) return;
    if (config.onCollision) config.onCollision(event);
    auto* latch = dynamic_cast<LatchPoint*>(&event.other);
    if (!latch || latch->latchType.empty()) return;

    if (event.phase == CollisionEvent::Phase::began) {
        if (config.latchesTo.contains(latch->latchType)) incrementLatchReferenceCount(*latch, 1);
        if (config.onHoverLatch) config.onHoverLatch(*latch, event);
    } else {
        // Two contacts count to 2, so the point stays a candidate until both have ended. An end
        // whose start was not counted, as for a type not accepted, gives 0 - 1 = -1, which leaves
        // no entry.
        incrementLatchReferenceCount(*latch, -1);
        if (config.onUnhoverLatch) config.onUnhoverLatch(*latch, event);
    }
}

std::unique_ptr<TouchJoint> QBLatchable::newJoint(Point anchor) {
    Body* body = physics().bodyOf(*this);
    if (!body) return nullptr;
    auto joint = std::make_unique<TouchJoint>(*body, anchor);
    if (config.jointConfigurer) {
        config.jointConfigurer(*joint);
    } else {
        joint->setMaxForce(1'000'000);
        joint->setSpring(10'000, 1);
    }
    return joint;
}

// The current point is left out of the search, so another free one wins however far it is; the
// current one is the fallback, even when full. At equal distances the earlier entry wins.
LatchPoint* QBLatchable::getPreferredLatch() const {
    const auto distanceTo = [this](const LatchPoint* latch) {
        return manhattanLength(latch->position() - truePosition());
    };
    LatchPoint* nearest = nullptr;
    for (const Overlap& overlap : latches_) {
        LatchPoint* latch = overlap.latch.get();
        if (!isOnDisplay(latch) || latch == currentLatch() || latch == this || latch->latchFull) continue;
        if (!nearest || distanceTo(latch) < distanceTo(nearest)) nearest = latch;
    }
    return nearest ? nearest : currentLatch();
}

// A point that is off the display, or current already, changes nothing. A new one enters the list
// with a count of 1, even if no contact has been reported.
void QBLatchable::setCurrentLatch(LatchPoint* latch) {
    if (!latch) {
        currentLatch_ = nullptr;
        latchJoint_.reset();
    } else if (isOnDisplay(latch) && latch != currentLatch() && latch != this) {
        currentLatch_ = latch;
        setLatchReferenceCount(*latch, 1);
    }
}

// With the controls off, just the current point changes and no callback runs. A point that is null
// or off the display gets no joint: the timer then waits 0 ms, ends the pull and calls
// `onDidLatch`.
void QBLatchable::latchTo(LatchPoint* latch) {
    if (isFocused_) return;
    setCurrentLatch(latch);
    if (!latchControlsActive_) return;

    deleteJoints();
    isPulled_ = true;
    if (isOnDisplay(latch)) latchJoint_ = newJoint(toContent(truePosition()));
    if (latchJoint_) latchJoint_->setTarget(toContent(latch->position()));
    const bool mustTravel = latchJoint_ && latch->position() != truePosition();
    // Started before the callback, so that a stop or another pull from there replaces it.
    awaitArrival(latch, mustTravel ? kFirstTravelWait : 0ms, mustTravel ? kMostTravelEstimates : 0);
    if (config.onLatch) config.onLatch(latch);
}

// Waits again for as long as an estimate is given, at most ten times after the first wait, so a
// body that is held up cannot refuse touches for good.
void QBLatchable::awaitArrival(const Weak<LatchPoint>& latch, Millis wait, int estimatesLeft) {
    startTimer("kLatchTravel", wait, [this, latch, estimatesLeft] {
        if (const auto travel = estimateTravel(latch.get()); travel && estimatesLeft > 0) {
            return awaitArrival(latch, *travel, estimatesLeft - 1);
        }
        isPulled_ = false;
        if (config.onDidLatch) config.onDidLatch(latch.get());
    });
}

// Nothing is returned once the body is as good as at rest. Otherwise the longer axis counts: 90
// units to go at a speed of 300 give 450 ms * 90 / 300 = 135 ms. A speed of 100 or less gives 0
// ms, which looks again at once and uses up an estimate.
std::optional<Millis> QBLatchable::estimateTravel(const LatchPoint* latch) const {
    const Body* body = physics().bodyOf(*this);
    if (!isOnDisplay(latch) || !body || manhattanLength(body->linearVelocity()) < 1) return std::nullopt;
    const Point way = latch->position() - truePosition();
    const auto axis = std::abs(way.y) <= std::abs(way.x) ? &Point::x : &Point::y;
    const double speed = std::abs(body->linearVelocity().*axis);
    return speed > kVelocityEpsilon ? kPhysicsTimeScale * std::abs(way.*axis) / speed : 0ms;
}

void QBLatchable::cleanLatches() {
    std::erase_if(latches_, [this](const Overlap& overlap) {
        const LatchPoint* latch = overlap.latch.get();
        return !latch ||
               (latch != currentLatch() && (latch->latchFull || !config.latchesTo.contains(latch->latchType)));
    });
}

int QBLatchable::latchReferenceCount(const LatchPoint& latch) const {
    const auto found = std::ranges::find(latches_, &latch, [](const Overlap& overlap) { return overlap.latch.get(); });
    return found == latches_.end() ? 0 : found->count;
}

// The entry is removed and appended anew, so a changed point moves to the end of the order that
// settles ties. Entries whose point no longer exists go too.
void QBLatchable::setLatchReferenceCount(LatchPoint& latch, int count) {
    std::erase_if(latches_, [&](const Overlap& overlap) { return !overlap.latch || overlap.latch.get() == &latch; });
    if (count > 0) latches_.push_back({latch, count});
}

void QBLatchable::incrementLatchReferenceCount(LatchPoint& latch, int increment) {
    setLatchReferenceCount(latch, latchReferenceCount(latch) + increment);
}

}  // namespace qb

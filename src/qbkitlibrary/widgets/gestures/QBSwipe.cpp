/*
 * Recognises swipes in an object's touches and raises them as events on that object. The touch
 * listener's closure owns the detector, so its state lasts as long as that listener. A touch is
 * judged against the distance limits as it moves and, if none was passed, by its average speed
 * when it ends. A second listener, for a private event, both marks the object as taken and
 * detaches the detector.
 */
#include "qbkitlibrary/widgets/gestures/QBSwipe.hpp"

#include <cmath>
#include <optional>

namespace qb::QBSwipe {
namespace {

/// Asks an object's detector to leave. That something listens for it is the mark of an object that has one.
struct DetachSwipeDetector {};

class SwipeDetector {
public:
    explicit SwipeDetector(const SwipeParams& params) : params_(params) {}

    void follow(const TouchEvent& event) {
        const auto [dx, dy] = event.position() - event.start();
        if (event.phase == TouchPhase::began) {
            stage().setFocus(event.target, event.id);
            startTime_ = event.time;
            hasSwiped_ = false;
        } else if (event.isOver()) {
            stage().releaseFocus(event.id);
            // Taking the start time out leaves none behind for the next touch; an end without one
            // reports nothing.
            const auto startTime = std::exchange(startTime_, std::nullopt);
            if (hasSwiped_ || !startTime || event.phase == TouchPhase::cancelled) return;
            // Distances are compared, not speeds: a touch may take no time at all.
            const double needed = params_.speedSensitivity * Seconds(event.time - *startTime).count();
            // At the default sensitivity of 100, a touch of 0.5 s needs 50 units on an axis: 60
            // across and 20 down gives `right` alone.
            report(event, {std::abs(dx) >= needed ? dx : 0, std::abs(dy) >= needed ? dy : 0});
        } else if (!hasSwiped_) {
            // A touch whose beginning was not seen here is timed from its first move.
            if (!startTime_) startTime_ = event.time;
            report(event, {std::abs(dx) > params_.xLimit ? dx : 0, std::abs(dy) > params_.yLimit ? dy : 0});
        }
    }

private:
    void report(const TouchEvent& event, Point swipe) {
        if (swipe == Point{}) return;
        hasSwiped_ = true;
        stage().releaseFocus(event.id);
        using enum SwipeDirection;
        if (swipe.x != 0) event.target->dispatchEvent(SwipeEvent{event, swipe.x < 0 ? left : right});
        if (swipe.y != 0) event.target->dispatchEvent(SwipeEvent{event, swipe.y < 0 ? up : down});
    }

    SwipeParams params_;
    std::optional<Millis> startTime_;
    bool hasSwiped_ = false;
};

}  // namespace

void addSwipeEventListener(DisplayObject& object, const SwipeParams& params) {
    if (!object.eventListeners<DetachSwipeDetector>().empty()) return;
    const Listener touches = object.addEventListener<TouchEvent>(
        object, [detector = std::make_shared<SwipeDetector>(params)](const auto& event) { detector->follow(event); });
    object.addEventListener<DetachSwipeDetector>(object, [touches](const auto&) { touches.remove(); });
}

void removeSwipeEventListener(DisplayObject& object) {
    // This must come first: once the second listener is gone, nothing would remove the touch
    // listener.
    object.dispatchEvent(DetachSwipeDetector{});
    object.removeEventListeners<DetachSwipeDetector>(object);
}

}  // namespace qb::QBSwipe

#pragma once

#include <functional>
#include <set>

#include "engine/physics/Physics.hpp"
#include "engine/physics/TouchJoint.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/runtime/LatchPoint.hpp"

namespace qb {

class QBLatchable;

struct LatchableConfig {
    double width = 0;  ///< Of the invisible base rectangle, by which the object is touched and latched.
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    std::set<std::string> latchesTo;

    /// Builds the contents and the body, if any, in place of the default body.
    std::function<void(QBLatchable&)> customBuilder;
    double density = BodyPart{}.density;
    std::vector<Point> shape;  ///< The base rectangle when empty.
    CollisionFilter collisionFilter;
    /// Sets up each joint; by default stiff enough to follow at once.
    std::function<void(TouchJoint&)> jointConfigurer;

    GameObjectNotifications notifications;
    std::function<void()> onStart, onStop, onPause, onResume;

    /// These two hear every event first, while the controls are on.
    std::function<void(const TouchEvent&)> onTouch;
    std::function<void(const CollisionEvent&)> onCollision;
    /// These two hear of every latch point, whatever its type.
    std::function<void(LatchPoint&, const CollisionEvent&)> onHoverLatch, onUnhoverLatch;
    /// The pull towards a point starts, and has ended. The point is null when there was none or it no longer exists.
    std::function<void(LatchPoint*)> onLatch, onDidLatch;
};

/// A group that a finger drags by a joint. Let go, it is pulled onto the nearest free latch point of its types that it
/// overlaps, or else back to where it was latched. With a `latchType` it is a latch point for others too.
class QBLatchable : public LatchPoint, public GameObject {
public:
    explicit QBLatchable(LatchableConfig given = {});

    using GameObject::gameObject_start;
    /// The older way to start with the controls set; it warns in debug builds.
    void gameObject_start(bool active);

    /// Turns dragging and latching on or off. Starting turns them off, so turn them on afterwards.
    void setLatchControlsActive(bool active);
    bool latchControlsActive() const { return latchControlsActive_; }

    /// Ends a drag where it is.
    void finishTouch();
    /// Ends a drag, and lets go of the latch point.
    void deleteJoints();

    /// The point that a release would choose now, or null.
    LatchPoint* getPreferredLatch() const;
    /// Makes the point current and pulls the object there, during which it takes no touches. A drag prevents both.
    void latchTo(LatchPoint* latch);
    /// Makes the point current without moving; null also lets go of the current one.
    void setCurrentLatch(LatchPoint* latch);
    LatchPoint* currentLatch() const { return currentLatch_.get(); }

    /// Forgets the overlapped points that are full or of no accepted type, except the current one.
    void cleanLatches();
    /// In how many contacts the object overlaps the point; with none the point is no candidate.
    int latchReferenceCount(const LatchPoint& latch) const;
    void setLatchReferenceCount(LatchPoint& latch, int count);
    void incrementLatchReferenceCount(LatchPoint& latch, int increment);

    /// The finger that drags the object.
    std::optional<TouchId> isFocused() const { return isFocused_; }
    TouchJoint* dragJoint() const { return dragJoint_.get(); }
    TouchJoint* latchJoint() const { return latchJoint_.get(); }

    LatchableConfig config;
    const Ref<DisplayObject> baseRect;

private:
    struct Overlap {
        Weak<LatchPoint> latch;
        int count = 0;
    };

    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

    void addDefaultBody();
    bool touch(const TouchEvent& event);
    void collision(const CollisionEvent& event);
    std::unique_ptr<TouchJoint> newJoint(Point anchor);

    Point truePosition() const { return position() + baseRect->position(); }
    Point toContent(Point inParent) const { return parent() ? parent()->localToContent(inParent) : inParent; }
    void awaitArrival(const Weak<LatchPoint>& latch, Millis wait, int estimatesLeft);
    std::optional<Millis> estimateTravel(const LatchPoint* latch) const;

    bool latchControlsActive_ = false;
    bool startsActive_ = false;
    bool isPulled_ = false;
    std::optional<TouchId> isFocused_;
    Weak<LatchPoint> currentLatch_;
    std::vector<Overlap> latches_;
    std::unique_ptr<TouchJoint> dragJoint_, latchJoint_;
    Listener touchListener_, collisionListener_;
};

}  // namespace qb

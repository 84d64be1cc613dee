#pragma once

#include <optional>
#include <vector>

#include "engine/base/Census.hpp"
#include "engine/base/Transform.hpp"
#include "engine/display/ReferencePoint.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/TouchEvent.hpp"

namespace engine {

class DrawContext;
class Group;
class Mask;

enum class BlendMode { normal, add, multiply, screen, erase };

/// Raised on an object when it, or a group that holds it, is removed.
struct RemovedEvent {};

/// Anything on the display. Build one with `make`; its parent owns it from then on.
///
/// Its local coordinates have their origin at the centre of what it draws (a group's, at the origin of its children).
/// Its anchor is the point that lies at `x`, `y` in the parent, and about which it is scaled and turned.
class DisplayObject : public virtual Owner, public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    double anchorX = 0.5;  ///< A fraction of the width, from the left.
    double anchorY = 0.5;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Takes touches even while it cannot be seen.
    BlendMode blendMode = BlendMode::normal;

    Ref<Mask> mask;  ///< Centred on `maskX`, `maskY` in local coordinates.
    double maskX = 0;
    double maskY = 0;
    double maskScaleX = 1;
    double maskScaleY = 1;
    double maskRotation = 0;
    bool isHitTestMasked = true;  ///< What the mask hides takes no touches.

    Point position() const { return {x, y}; }
    void setPosition(Point point);
    void translate(double dx, double dy) { setPosition({x + dx, y + dy}); }
    /// Sets both scales.
    void setScale(double scale) { xScale = yScale = scale; }
    /// Sets the anchor; the object shifts so that this point lies at `x`, `y`.
    void setAnchor(ReferencePoint point);
    /// Sets the anchor and changes `x`, `y` so that the object stays where it is.
    void setReferencePoint(ReferencePoint point);

    /// The size before scale and rotation.
    double width() const { return localBounds().width() * stretch_.x; }
    double height() const { return localBounds().height() * stretch_.y; }
    /// Stretches the object to that size, leaving `xScale` and `yScale` as they are.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// What the object covers in its own coordinates.
    virtual Bounds localBounds() const = 0;
    /// The upright rectangle that it covers in content coordinates, invisible children included.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// From local coordinates to the parent's.
    Transform transform() const;
    /// From local coordinates to content coordinates.
    Transform contentTransform() const;
    /// From the mask's own coordinates, whose origin is its centre, to local coordinates.
    Transform maskTransform() const;
    Point localToContent(Point local = {}) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Takes the object out of its parent without removing it: whoever holds it may insert it again.
    void detach();
    /// Takes the object and its descendants off the display for good. Harmless twice, and legal inside the object's
    /// own callback: its memory is kept until the frame ends.
    void removeSelf();
    bool isRemoved() const { return isRemoved_; }

    /// Hands a touch to this object's listeners alone, as its target, and says whether one handled it.
    bool dispatchTouch(TouchEvent event);

    /// Adds what the object shows to the frame, in local coordinates.
    virtual void draw(DrawContext& context) const = 0;

protected:
    DisplayObject();

    /// Called once, when the object or a group that holds it is removed.
    virtual void onRemoved() {}
    /// Whether a touch at this local point lands on the object.
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    /// The anchor in local coordinates.
    virtual Point anchorPoint() const;
    /// Makes that point of the bounds the anchor.
    virtual void moveAnchorTo(ReferencePoint point) { setAnchor(point); }

private:
    friend class Group;

    /// The upright rectangle around the object as mapped; nothing for a group with nothing in it.
    virtual std::optional<Bounds> boundsUnder(const Transform& map) const { return map.apply(localBounds()); }
    /// Appends what lies under a local point: front to back, each group after its children.
    virtual void collectHits(Point local, std::vector<Ref<DisplayObject>>& hits);
    void hitTest(Point inParent, std::vector<Ref<DisplayObject>>& hits);
    /// Appends this object and its descendants, children first.
    virtual void collectFamily(std::vector<Ref<DisplayObject>>& family) { family.push_back(shared_from_this()); }

    Group* parent_ = nullptr;
    std::size_t slot_ = 0;  // Its place among the parent's children.
    Point stretch_{1, 1};
    mutable Transform placed_;
    mutable std::uint64_t placedIn_ = 0;  // the span of `Group::Unchanging` in which `placed_` holds, or 0
    bool isRemoved_ = false;
    Census::Ticket ticket_;
};

/// Puts an object on top of the stage.
void addToStage(Ref<DisplayObject> object);

/// Builds a display object on top of the stage, where it stays until it is inserted elsewhere or removed.
template <std::derived_from<DisplayObject> T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    addToStage(object);
    return object;
}

/// A handle to an object of which one has only a reference, such as `*this`. Not for use in its constructor.
template <std::derived_from<DisplayObject> T>
Ref<T> refTo(T& object) {
    return Ref<T>(object.shared_from_this(), &object);
}

/// Removes the object, if there is one, and lets go of it.
template <std::derived_from<DisplayObject> T>
void removeAndReset(Ref<T>& object) {
    if (const Ref<T> leaving = std::move(object)) leaving->removeSelf();
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/display/DisplayObject.hpp"

namespace engine {

/// Holds display objects, back to front, and moves, fades and masks them as one. Positions count from 1.
class Group : public DisplayObject {
public:
    Group() = default;
    ~Group() override;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    /// Makes the anchor apply to the bounds of the children, whatever those are at the time. Otherwise the group's
    /// origin lies at `x`, `y`, or the point that `setReferencePoint` fixed.
    bool anchorChildren = false;

    /// Puts a child in front of the others, taking it from its earlier parent. Its `x` and `y` stay as they are.
    void insert(Ref<DisplayObject> child);
    /// Puts a child at that position; 1 is the back.
    void insert(int position, Ref<DisplayObject> child);
    /// Inserts a child in front and hands it back.
    template <std::derived_from<DisplayObject> T>
    Ref<T> add(Ref<T> child) {
        insert(child);
        return child;
    }
    /// Builds a child in front of the others.
    template <std::derived_from<DisplayObject> T, class... Args>
    Ref<T> emplace(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size() - gaps_); }
    /// The child at that position, or null.
    Ref<DisplayObject> childAt(int position) const;
    /// The position of a child, or 0 for any other object.
    int positionOf(const DisplayObject& child) const;
    /// A copy of the list of children, so they may come and go while it is walked.
    std::vector<Ref<DisplayObject>> children() const;
    /// Visits the children, back to front, without copying the list; `visit` must leave the list alone.
    template <class Visit>
    void forEachChild(Visit visit) const {
        for (const auto& child : children_) {
            if (child) visit(*child);
        }
    }

    /// While one lives, nothing on the stage may change, and each group measures its children only once: drawing a
    /// frame would otherwise measure a group again for each group around it.
    class Unchanging {
    public:
        Unchanging();
        ~Unchanging();
        Unchanging(const Unchanging&) = delete;
        Unchanging& operator=(const Unchanging&) = delete;

        /// A number for the span of time in which one or more live, new for each such span; 0 while none does.
        static std::uint64_t span();
    };

    Bounds localBounds() const override;
    void draw(DrawContext& context) const override;

protected:
    Point anchorPoint() const override { return anchorChildren ? DisplayObject::anchorPoint() : fixedAnchor_; }
    void moveAnchorTo(ReferencePoint point) override;
    /// What lies under a point of the parent: front to back, each group after its children.
    std::vector<Ref<DisplayObject>> hitsAt(Point inParent);

private:
    friend class DisplayObject;

    std::optional<Bounds> boundsUnder(const Transform& map) const override;
    /// The box around the children under the map, measured afresh.
    std::optional<Bounds> childrenUnder(const Transform& map) const;
    /// The box around the children, measured once while an `Unchanging` lives; nothing if it holds nothing.
    std::optional<Bounds> measured() const;
    void collectHits(Point local, std::vector<Ref<DisplayObject>>& hits) override;
    void collectFamily(std::vector<Ref<DisplayObject>>& family) override;

    bool adopt(DisplayObject& child);
    Ref<DisplayObject> release(DisplayObject& child);
    void closeGaps() const;
    void renumber() const;

    // A child that leaves makes a gap, closed later, so that leaving costs the same however many children there are.
    mutable std::vector<Ref<DisplayObject>> children_;
    mutable std::size_t gaps_ = 0;
    Point fixedAnchor_;
    mutable std::optional<Bounds> measured_;
    mutable std::uint64_t measuredIn_ = 0;  // the span of `Unchanging` in which `measured_` holds, or 0
};

/// An empty group on top of the stage.
inline Ref<Group> newGroup() { return make<Group>(); }

}  // namespace engine

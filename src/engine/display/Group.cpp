/*
 * Keeps children in a vector of slots, back to front, and draws, measures and hit-tests through
 * them. A child knows its slot, so `release` just empties it; whatever needs positions calls
 * `closeGaps` first, while plain walks skip the empty slots. Both forms of `insert` go through
 * `adopt`, which takes the child from its earlier parent. Measurements are remembered only within
 * a span of `Unchanging`.
 */
#include "engine/display/Group.hpp"

#include "engine/base/Error.hpp"
#include "engine/render/DrawContext.hpp"

namespace engine {
namespace {

std::uint64_t unchangingSpans = 0;
int openUnchanging = 0;

}  // namespace

Group::Unchanging::Unchanging() {
    // Only the outermost opens a new span; nested ones share its number. Numbers start at 1, which
    // leaves 0 to mean none.
    if (openUnchanging++ == 0) ++unchangingSpans;
}

Group::Unchanging::~Unchanging() { --openUnchanging; }

std::uint64_t Group::Unchanging::span() { return openUnchanging > 0 ? unchangingSpans : 0; }

Group::~Group() {
    // A child that others still hold outlives the group and must not point back to it.
    forEachChild([](DisplayObject& child) { child.parent_ = nullptr; });
}

void Group::insert(Ref<DisplayObject> child) {
    expect(child, "ERROR : Group : insert - no object given");
    if (!adopt(*child)) return;
    // Read after `adopt`, which may have taken the child out of this same group and closed gaps.
    child->slot_ = children_.size();
    children_.push_back(std::move(child));
}

void Group::insert(int position, Ref<DisplayObject> child) {
    expect(child, "ERROR : Group : insert - no object given");
    if (!adopt(*child)) return;
    closeGaps();
    // Gaps are closed first so that position minus 1 is a slot. Among 3 others, position 9 goes to
    // the front and 0 to the back.
    children_.insert(children_.begin() + std::clamp(position - 1, 0, numChildren()), std::move(child));
    renumber();
}

void Group::removeChildren() {
    // Walks a copy, since each removal changes the list.
    for (const auto& child : children()) child->removeSelf();
}

Ref<DisplayObject> Group::childAt(int position) const {
    closeGaps();
    return position >= 1 && position <= numChildren() ? children_[static_cast<std::size_t>(position - 1)] : nullptr;
}

int Group::positionOf(const DisplayObject& child) const {
    closeGaps();
    return child.parent_ == this ? static_cast<int>(child.slot_) + 1 : 0;
}

std::vector<Ref<DisplayObject>> Group::children() const {
    closeGaps();
    return children_;
}

void Group::draw(DrawContext& context) const {
    forEachChild([&](const DisplayObject& child) { context.draw(child); });
}

void Group::moveAnchorTo(ReferencePoint point) {
    setAnchor(point);
    // Fixes the point as the children lie now; children added later do not shift it.
    fixedAnchor_ = DisplayObject::anchorPoint();
}

std::vector<Ref<DisplayObject>> Group::hitsAt(Point inParent) {
    std::vector<Ref<DisplayObject>> hits;
    hitTest(inParent, hits);
    return hits;
}

Bounds Group::localBounds() const { return measured().value_or(Bounds{}); }

std::optional<Bounds> Group::measured() const {
    const std::uint64_t span = Unchanging::span();
    if (span == 0) return childrenUnder({});
    // An empty result is remembered too, so an empty group is also measured once per span.
    if (measuredIn_ != span) {
        measured_ = childrenUnder({});
        measuredIn_ = span;
    }
    return measured_;
}

std::optional<Bounds> Group::boundsUnder(const Transform& map) const {
    // Under a map that neither turns nor shears, the box around the mapped children is the mapped box around them,
    // which is measured once while the stage stands still.
    if (Unchanging::span() != 0 && map.b == 0 && map.c == 0) {
        const auto own = measured();
        return own ? std::optional(map.apply(*own)) : std::nullopt;
    }
    // A turned map needs the children themselves. A square of side 10 turned by -45 degrees in a
    // group turned by 45 covers 10 by 10, but mapping its box of side 14.1 would give 20 by 20.
    return childrenUnder(map);
}

std::optional<Bounds> Group::childrenUnder(const Transform& map) const {
    std::optional<Bounds> all;
    forEachChild([&](const DisplayObject& child) {
        // Empty groups give nothing and are skipped, so they do not pull the box towards their
        // origin.
        if (const auto own = child.boundsUnder(map * child.transform())) all = all ? all->united(*own) : *own;
    });
    return all;
}

void Group::collectHits(Point local, std::vector<Ref<DisplayObject>>& hits) {
    const std::size_t before = hits.size();
    for (std::size_t slot = children_.size(); slot-- > 0;) {
        if (const auto& child = children_[slot]) child->hitTest(local, hits);
    }
    // Compares with the earlier count because `hits` may already hold objects from elsewhere. The
    // group counts as hit only if a child was.
    if (hits.size() > before) hits.push_back(shared_from_this());
}

void Group::collectFamily(std::vector<Ref<DisplayObject>>& family) {
    forEachChild([&](DisplayObject& child) { child.collectFamily(family); });
    family.push_back(shared_from_this());
}

// Makes this group the child's parent, unless the group is gone: then the child goes too.
bool Group::adopt(DisplayObject& child) {
    expect(!child.isRemoved(), "ERROR : Group : insert - the object has been removed");
    // Walks up from this group, so a child that is the group or holds it at any depth is caught.
    // Such a loop would make `contentTransform` recurse without end.
    for (const Group* holder = this; holder; holder = holder->parent()) {
        expect(holder != &child, "ERROR : Group : insert - a group cannot hold itself");
    }
    if (isRemoved()) {
        child.removeSelf();
        return false;
    }
    if (child.parent_) child.parent_->release(child);
    child.parent_ = this;
    return true;
}

Ref<DisplayObject> Group::release(DisplayObject& child) {
    // Moving out leaves null in the slot, so the other children's slots stay right.
    Ref<DisplayObject> released = std::move(children_[child.slot_]);
    child.parent_ = nullptr;
    // Of 10 slots the sixth gap triggers the clean-up, which spreads its cost over many
    // departures.
    if (++gaps_ > children_.size() / 2) closeGaps();
    return released;
}

void Group::closeGaps() const {
    if (gaps_ == 0) return;
    std::erase(children_, nullptr);
    gaps_ = 0;
    renumber();
}

void Group::renumber() const {
    // Every slot must be filled here, so gaps are closed before this runs.
    for (std::size_t slot = 0; slot < children_.size(); ++slot) children_[slot]->slot_ = slot;
}

}  // namespace engine

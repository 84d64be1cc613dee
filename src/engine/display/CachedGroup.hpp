#pragma once

#include "engine/display/Group.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

/// A group for hundreds of overlapping children that lie still, such as the stamps of a brush. It keeps their picture:
/// a child added on top is painted once, and only another change paints them all again. Faint paint adds up truly.
class CachedGroup : public Group {
public:
    void draw(DrawContext& context) const override;

private:
    void update(DrawList list, const Bounds& needed) const;

    mutable DrawList painted_;
    mutable Ref<Texture> texture_;
    mutable Bounds area_;  // The part of the list's pixels that the texture holds.
};

}  // namespace engine

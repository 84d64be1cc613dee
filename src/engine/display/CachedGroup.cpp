/*
 * Draws a group through a texture that keeps the children's picture between frames. Each draw
 * records the children in pixels and compares that list with the one last painted: an equal list
 * costs one quad, a longer one with the same start paints its new items, and a different one gets
 * a fresh texture. The list, the texture and its area describe one picture, so they change
 * together in `update`.
 */
#include "engine/display/CachedGroup.hpp"

#include <cmath>

#include "engine/Runtime.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Textures.hpp"

namespace engine {
namespace {

/// Grows an area to a coarse grid, leaving room for soft edges and for the next few children.
Bounds withRoomToGrow(const Bounds& area) {
    constexpr double grid = 96;
    constexpr double margin = 16;
    // Rounds outwards: low edges go down and high edges, negated twice, go up. An area from 10 to
    // 100 becomes -96 to 192 before `offPowersOfTwo`, so slight growth keeps the same bounds.
    const auto down = [](double value) { return std::floor((value - margin) / grid) * grid; };
    const Point corner{down(area.xMin), down(area.yMin)};
    const PixelSize size =
        PixelSize::nearest({-down(-area.xMax) - corner.x, -down(-area.yMax) - corner.y}).offPowersOfTwo();
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

void addTexture(DrawContext& context, const Ref<Texture>& texture, const Bounds& area, const Transform& placement) {
    context.addQuad(area, {.texture = texture, .toTexture = Transform::mapping(area, unitSquare)}, placement);
}

}  // namespace

void CachedGroup::draw(DrawContext& context) const {
    const double scale = viewport().pixelsPerPoint();
    const Transform toPixels{scale, 0, 0, scale};
    DrawList list;
    DrawContext offscreen(list, toPixels);
    Group::draw(offscreen);
    if (list.items.empty()) return;

    if (list != painted_) {
        const Bounds needed = withRoomToGrow(toPixels.apply(localBounds()));
        // The earlier list and picture stay paired here, ready for a frame that fits again.
        if (std::max(needed.width(), needed.height()) > Texture::longestSide) return Group::draw(context);
        update(std::move(list), needed);
    }
    addTexture(context, texture_, area_, toPixels.inverse());
}

void CachedGroup::update(DrawList list, const Bounds& needed) const {
    const bool onlyAdds = texture_ && list.startsWith(painted_);
    const Point origin = needed.at({0, 0});
    if (!onlyAdds || needed != area_) {
        const auto earlier = std::exchange(
            texture_, require<Textures>().createBlank(PixelSize::nearest(needed.size()), Texture::Precision::fine));
        if (onlyAdds) {
            DrawList copy;
            DrawContext copying(copy, {});
            // `area_` must still hold the old bounds here, so that the earlier picture lands where
            // it was.
            addTexture(copying, earlier, area_, {});
            texture_->paint({std::move(copy), origin});
        }
        area_ = needed;
    }
    // With 5 items painted and 7 in the list, the last 2 are painted. A list that changed
    // otherwise has a blank texture by now and is painted whole.
    texture_->paint({list.after(onlyAdds ? painted_.items.size() : 0), origin});
    painted_ = std::move(list);
}

}  // namespace engine

#include "engine/render/DrawContext.hpp"

#include <algorithm>

#include "engine/display/Mask.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

Transform fromUnitSquare(const Bounds& area) { return {area.width(), 0, 0, area.height(), area.xMin, area.yMin}; }

}  // namespace

void DrawContext::draw(const DisplayObject& object) {
    if (!object.isVisible || object.alpha <= 0) return;
    const State outer = state_;
    state_.toPixels = outer.toPixels * object.transform();
    state_.alpha *= std::min(object.alpha, 1.0);
    if (object.blendMode != BlendMode::normal) state_.blendMode = object.blendMode;

    if (object.mask) {
        const auto& [texture, size] = object.mask->picture();
        masks_.push_back(
            {texture, state_.toPixels * object.maskTransform() * fromUnitSquare(Bounds::around({}, size))});
    }
    if (state_.toPixels.isInvertible()) object.draw(*this);
    if (object.mask) masks_.pop_back();
    state_ = outer;
}

void DrawContext::addQuad(const Bounds& area, const Paint& paint, const Transform& placement) {
    const Transform toArea = fromUnitSquare(area);
    add({.toPixels = state_.toPixels * placement * toArea, .toTexture = paint.toTexture * toArea}, paint);
}

void DrawContext::addMesh(std::shared_ptr<const Mesh> mesh, const Paint& paint) {
    add({.mesh = std::move(mesh), .toPixels = state_.toPixels, .toTexture = paint.toTexture}, paint);
}

void DrawContext::add(DrawItem item, const Paint& paint) {
    item.color = paint.color.withAlpha(std::min(paint.color.a, 1.0) * state_.alpha);
    if (!(item.color.a > 0)) return;

    const auto continues = [&](const DrawBatch& batch) {
        return batch.texture == paint.texture && batch.tiling == paint.tiling && batch.blendMode == state_.blendMode &&
               batch.masks == masks_;
    };
    if (list_.batches.empty() || !continues(list_.batches.back())) {
        list_.batches.push_back({.texture = paint.texture,
                                 .textureRevision = paint.texture ? paint.texture->revision() : 0,
                                 .tiling = paint.tiling,
                                 .blendMode = state_.blendMode,
                                 .masks = masks_,
                                 .firstItem = list_.items.size()});
    }
    list_.items.push_back(std::move(item));
}

}  // namespace engine

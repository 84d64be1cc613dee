/*
 * Paints waiting objects into a texture that is made on first need and drawn as one quad. Objects
 * wait in one group; after painting they move to a second group, from which `repaint` rebuilds the
 * picture, or they are removed.
 */
#include "engine/display/Canvas.hpp"

#include "engine/Runtime.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Textures.hpp"

namespace engine {
namespace {

/// Coats keep their pictures in memory, so only so many may wait on a canvas that nobody looks at.
constexpr std::size_t mostWetCoats = 16;

}  // namespace

Canvas::Canvas(Size size, Mode mode) : mode(mode), size_(size) {}

void Canvas::paint() {
    paint(*waiting_);
    if (mode == Mode::discard) return waiting_->removeChildren();
    // Inserting takes each object out of `waiting_`, which is harmless because `children` returned
    // a copy. The order is kept, so `repaint` layers them alike.
    for (auto& object : waiting_->children()) kept_->insert(std::move(object));
}

void Canvas::clear() { texture_ = nullptr; }

void Canvas::repaint() {
    clear();
    paint(*kept_);
}

void Canvas::paint(const Group& objects) {
    if (objects.numChildren() == 0) return;
    if (!texture_) {
        // Lowers the resolution when the canvas is too large: a side of twice `longestSide` points
        // gets a scale of at most 0.5.
        const double scale =
            std::min(viewport().pixelsPerPoint(), Texture::longestSide / std::max(size_.width, size_.height));
        texture_ = require<Textures>().createBlank(PixelSize::nearest({size_.width * scale, size_.height * scale}));
    }
    DrawList list;
    DrawContext(list, Transform::mapping(localBounds(), texture_->size().bounds())).draw(objects);
    texture_->paint({std::move(list)});
    if (texture_->wetCoats() > mostWetCoats) require<Renderer>().dry(*texture_);
}

void Canvas::draw(DrawContext& context) const {
    if (!texture_) return;
    context.addQuad(localBounds(), {.texture = texture_, .toTexture = Transform::mapping(localBounds(), unitSquare)});
}

void Canvas::onRemoved() {
    // Neither group has a parent, so removing the canvas would not reach them by itself. Once they
    // are removed, an object inserted later is removed too.
    waiting_->removeSelf();
    kept_->removeSelf();
    clear();
}

}  // namespace engine

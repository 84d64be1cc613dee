/*
 * Flattens the stage into draw lists and hands them to an OpenGL backend that is made on first
 * use. For the window it keeps the list shown last, and draws when the new one differs or the
 * picture was marked stale. The shown list also tells textures when they were last seen, by which
 * unused ones are found. Captures fill a list of their own and leave those two alone.
 */
#include "engine/render/Renderer.hpp"

#include <cmath>

#include "engine/Runtime.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/DrawContext.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/GlBackend.hpp"

namespace engine {
namespace {

Transform contentToPixels() { return Transform::mapping(viewport().visible, viewport().picture()); }

void flattenScreen(DrawList& list) {
    const Group::Unchanging drawing;
    DrawContext context(list, contentToPixels());
    context.draw(stage());
    context.draw(stage().nativeLayer());
}

/// A picture of the resources that the screen has not shown for so long gives its memory on the card back, and is
/// read again from its file if it comes back.
constexpr Millis unusedPictureLife{3000};
constexpr Millis unusedPictureSweep{1000};

void noteShown(const DrawList& list) {
    const Millis at = now();
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture) batch.texture->noteShown(at);
        // Unlike a batch, a mask must have a texture.
        for (const DrawMask& mask : batch.masks) mask.texture->noteShown(at);
    }
}

Bounds inWholePixels(const Bounds& area) {
    return {std::round(area.xMin), std::round(area.yMin), std::round(area.xMax), std::round(area.yMax)};
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

bool Renderer::drawFrame() {
    flattenScreen(next_);
    // The flag is taken first, so it is cleared even when the lists differ too; otherwise the next
    // frame would be drawn again for nothing.
    const bool hasChanged = std::exchange(isStale_, false) || next_ != shown_;
    std::swap(shown_, next_);
    // `flattenScreen` only appends, so the old list must be emptied before the next frame.
    next_.batches.clear();
    next_.items.clear();
    // An unchanged frame counts as shown too, or the pictures of a still scene would be let go
    // while visible. This must come before the sweep.
    noteShown(shown_);
    if (now() - lastSweep_ >= unusedPictureSweep) {
        lastSweep_ = now();
        require<Textures>().letGoOfUnused(now() - unusedPictureLife);
    }
    if (hasChanged) {
        const PixelSize size = PixelSize::nearest(viewport().pixels);
        // A frame without some picture that was still coming is drawn again until it has them all.
        lacksPictures_ = !backend().drawToWindow(shown_, size, inWholePixels(viewport().picture()), drawMode_);
        isStale_ = lacksPictures_;
    }
    return hasChanged;
}

Bitmap Renderer::captureScreen() {
    DrawList list;
    flattenScreen(list);
    Bitmap screen = backend().drawToBitmap(list, PixelSize::nearest(viewport().pixels),
                                           inWholePixels(viewport().picture()), Color::gray(0), drawMode_);
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen;
}

std::optional<Bitmap> Renderer::capture(const DisplayObject& object) {
    const Bounds area =
        inWholePixels(contentToPixels().apply(object.contentBounds()).intersected(viewport().picture()));
    // Rounding can leave nothing of a sliver: 10.1 to 10.4 becomes 10 to 10. The negated test also
    // turns away sizes that are not numbers.
    if (!(area.width() > 0 && area.height() > 0)) return std::nullopt;

    DrawList list;
    const Transform parentToContent = object.parent() ? object.parent()->contentTransform() : Transform{};
    // Read from the right: from the parent to the content, to pixels, then shifted so that the
    // area starts at 0. The object's own transform is left to `draw`.
    DrawContext(list, Transform::moving({-area.xMin, -area.yMin}) * contentToPixels() * parentToContent).draw(object);
    const PixelSize size = PixelSize::nearest(area.size());
    return backend().drawToBitmap(list, size, size.bounds(), Color::gray(0, 0), DrawMode::normal);
}

void Renderer::dry(Texture& texture) { backend().prepare(texture); }

void Renderer::setDrawMode(DrawMode mode) {
    drawMode_ = mode;
    // The mode is not part of a draw list, so comparing lists would not notice the change.
    invalidate();
}

long Renderer::drawCalls() const { return backend_ ? backend_->drawCalls() : 0; }

GlBackend& Renderer::backend() {
    if (!backend_) backend_ = std::make_unique<GlBackend>();
    return *backend_;
}

}  // namespace engine

/*
 * Draws lists of batches with OpenGL ES, either into the window's back buffer or into a texture
 * whose pixels are read back. Both ways first bring the list's textures up to date, then bind and
 * clear the target, then draw. Preparing comes first because it may bind the framebuffers of other
 * textures, and it recurses, since a texture can be painted with lists that use textures
 * themselves. Colours are premultiplied by alpha in clearing as in blending.
 */
#include "engine/render/gl/GlBackend.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/render/gl/GlImage.hpp"
#include "engine/render/gl/GlTexture.hpp"

namespace engine {
namespace {

// The scissor test limits glClear too, and draw() leaves it on, so without switching it off only
// the last batch's box would be cleared. Red at half alpha is cleared to (0.5, 0, 0, 0.5).
void clearTarget(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(static_cast<float>(color.r * color.a), static_cast<float>(color.g * color.a),
                 static_cast<float>(color.b * color.a), static_cast<float>(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

// The factors expect a premultiplied source, so normal adds it unscaled. Erase ignores the
// source's colour: at alpha 0.25 it leaves 75% of the target, alpha included.
void selectBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::add: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case BlendMode::erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// Smaller pictures are uploaded faster than another thread could be told of them.
constexpr std::size_t largePicture = 1 << 20;

/// The same triangles in one colour that stands out from the picture beneath.
DrawList asOverlay(const DrawList& list) {
    // One default batch replaces the list's own, so their textures, masks and blend modes do not
    // touch the overlay.
    DrawList overlay{.batches = {DrawBatch{}}, .items = list.items};
    for (DrawItem& item : overlay.items) item.color = {0, 1, 0, 1};
    return overlay;
}

}  // namespace

GlBackend::GlBackend() {
    // An offscreen window would take the display from the window being opened.
    expect(!GlWindow::isOpening(), "nothing can be drawn before the window is open");
    // The member is declared first and so destroyed last, after the programs and the uploader that
    // need its context.
    if (!GlWindow::anyIsOpen()) offscreen_.emplace(GlWindow::Options{.offscreen = true});
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    for (const auto attribute : {GlProgram::position, GlProgram::textureCoordinate, GlProgram::color}) {
        glEnableVertexAttribArray(attribute);
    }
}

bool GlBackend::drawToWindow(const DrawList& list, PixelSize window, const Bounds& picture, DrawMode mode) {
    const bool isWhole = prepare(list, false);
    // Once set, this stays set. The prepare() above still saw the old value, so the frame that
    // sets it sends nothing to the uploader.
    hasDrawnWholeFrame_ = hasDrawnWholeFrame_ || isWhole;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clearTarget({0, 0, 0, 1});
    draw(list, {.size = window, .clip = picture, .isWindow = true}, mode);
    return isWhole;
}

Bitmap GlBackend::drawToBitmap(const DrawList& list, PixelSize size, const Bounds& picture, Color background,
                               DrawMode mode) {
    prepare(list);
    const GlTexture target(size, false, context_);
    target.bindAsTarget();
    clearTarget(background);
    draw(list, {.size = size, .clip = picture}, mode);

    Bitmap bitmap(size);
    // The target is still bound. Its top row was drawn at y 0, where OpenGL starts reading, so the
    // bitmap needs no flipping.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

bool GlBackend::prepare(const DrawList& list, bool waits) {
    bool isWhole = true;
    const auto bringUp = [&](Texture& texture) {
        texture.noteShown(now());
        if (texture.isLetGo_) texture.reopen();
        // The first whole frame wants its pictures at once, without waiting for the uploader to start.
        if (!waits && hasDrawnWholeFrame_ && texture.hasCome() && texture.bytes() >= largePicture && uploads()) {
            sendToUploader(texture);
            isWhole = false;
        } else if (!waits && texture.isComing()) {
            isWhole = false;
        } else {
            prepare(texture);
        }
    };
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture) bringUp(*batch.texture);
        for (const DrawMask& mask : batch.masks) bringUp(*mask.texture);
    }
    return isWhole;
}

bool GlBackend::uploads() {
    if (!uploader_) uploader_.emplace(context_);
    return uploader_->isWorking();
}

void GlBackend::sendToUploader(Texture& texture) {
    // The source is emptied as it is called, so the pixels are made once; from here on the future
    // stands for them, and prepare() takes the image from it.
    texture.arriving_ = uploader_->upload(std::exchange(texture.source_, nullptr)());
}

void GlBackend::prepare(Texture& texture) {
    // get() waits for the uploader if it must, which is how a caller that waits gets its picture.
    // It also leaves the future invalid, so this branch runs once for each upload.
    if (texture.arriving_.valid()) {
        texture.uploaded_ = std::make_shared<GlTexture>(texture.arriving_.get(), context_);
        // The new picture fills the whole texture, so a clear still pending is dropped.
        texture.needsClearing_ = false;
    } else if (texture.source_) {
        texture.uploaded_ = std::make_shared<GlTexture>(std::exchange(texture.source_, nullptr)(), context_);
        texture.needsClearing_ = false;
    } else if (!texture.uploaded_) {
        const bool fine = texture.precision_ == Texture::Precision::fine;
        texture.uploaded_ = std::make_shared<GlTexture>(texture.size(), fine, context_);
    }
    if (std::exchange(texture.needsClearing_, false)) {
        texture.uploaded_->bindAsTarget();
        clearTarget({0, 0, 0, 0});
    }
    // The coats are taken out before any is drawn, so a list that leads back to this texture finds
    // none left and the recursion ends.
    for (const auto& [list, origin] : std::exchange(texture.coats_, {})) {
        prepare(list);
        // Bound anew for each coat, because preparing its list may have bound another texture's
        // framebuffer.
        texture.uploaded_->bindAsTarget();
        draw(list, {.size = texture.size(), .origin = origin, .clip = texture.size().bounds()}, DrawMode::normal);
    }
}

void GlBackend::draw(const DrawList& list, const Target& target, DrawMode mode) {
    glViewport(0, 0, target.size.width, target.size.height);
    glEnable(GL_SCISSOR_TEST);
    // A mode that is neither normal nor wireframe gets both passes, with the lines on top.
    if (mode != DrawMode::wireframe) drawBatches(list, target, false);
    if (mode != DrawMode::normal) drawBatches(asOverlay(list), target, true);
}

void GlBackend::drawBatches(const DrawList& list, const Target& target, bool asLines) {
    // Maps the target's pixels to -1 to 1 around its centre. In a window 600 high, y 0 becomes (0
    // - 300) * -2 / 600 = 1, the top; in a texture it becomes -1, the first row.
    const Transform toClipSpace =
        Transform::placing({}, {2.0 / target.size.width, (target.isWindow ? -2.0 : 2.0) / target.size.height}, 0,
                           target.origin + target.size.bounds().center());
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawBatch& batch = list.batches[i];
        // A batch without a texture counts as ready. One missing mask holds back the whole batch,
        // which would otherwise be drawn uncut.
        const auto isUp = [](const auto& texture) { return !texture || texture->uploaded_; };
        if (!isUp(batch.texture) ||
            !std::ranges::all_of(batch.masks, [&](const DrawMask& mask) { return isUp(mask.texture); })) {
            continue;
        }
        const auto scissor = clipTo(batch, target);
        if (!scissor) continue;
        select(batch, toClipSpace);
        const auto items = std::span(list.items).subspan(batch.firstItem, list.endOf(i) - batch.firstItem);
        // The box is in the target's pixels but the items are in the list's coordinates, so it is
        // moved by the origin.
        drawCalls_ += vertices_.draw(items, Transform::moving(target.origin).apply(*scissor), asLines);
    }
}

void GlBackend::select(const DrawBatch& batch, const Transform& toClipSpace) {
    const auto variant = GlProgram::Variant::of(batch);
    // A program is compiled when its variant first turns up and kept for later batches.
    programs_.try_emplace(variant, variant).first->second.use(batch, toClipSpace);
    if (batch.texture) batch.texture->uploaded_->bind(0);
    // Counts the variant's masks, which may be fewer than the batch's. Unit i + 1 matches what the
    // program's constructor gave each sampler.
    for (unsigned i = 0; i < variant.masks; ++i) batch.masks[i].texture->uploaded_->bind(i + 1);
    selectBlendMode(batch.blendMode);
}

/// Spares the card the pixels outside the batch's masks. Gives the pixels left, or nothing if none are.
std::optional<Bounds> GlBackend::clipTo(const DrawBatch& batch, const Target& target) {
    Bounds clip = target.clip;
    for (const DrawMask& mask : batch.masks) {
        clip = clip.intersected((Transform::moving(target.origin * -1) * mask.placement).apply(unitSquare));
    }
    // Put as a negation so that a width or height that is not a number counts as empty too.
    if (!(clip.width() > 0 && clip.height() > 0)) return std::nullopt;

    // Rounds outwards to keep pixels that are partly covered: 10.3 to 20.2 becomes 10 to 21.
    const int left = static_cast<int>(std::floor(clip.xMin));
    const int top = static_cast<int>(std::floor(clip.yMin));
    const int right = static_cast<int>(std::ceil(clip.xMax));
    const int bottom = static_cast<int>(std::ceil(clip.yMax));
    // OpenGL counts a window's rows from the bottom: in a height of 600, rows 100 to 250 start at
    // 350 and are 150 high.
    glScissor(left, target.isWindow ? target.size.height - bottom : top, right - left, bottom - top);
    return Bounds{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
                  static_cast<double>(bottom)};
}

}  // namespace engine

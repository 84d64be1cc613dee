/*
 * Owns one texture on the card, filled from a bitmap, from another context's image, or left empty
 * to be drawn into through a framebuffer of its own. The public constructors build on a private
 * one that makes the texture and leaves it bound, so they can fill it at once.
 */
#include "engine/render/gl/GlTexture.hpp"

#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include "engine/render/gl/GlImage.hpp"

namespace engine {
namespace {

// Works on the texture bound to the active unit. Null pixels reserve storage with undefined
// contents.
void allocateTexture(PixelSize size, GLenum type, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, type, pixels);
}

// Drawing into half floats is not enough: the textures here are filtered linearly, which is an
// extension of its own for them.
bool canDrawHalfFloats() {
    return SDL_GL_ExtensionSupported("GL_EXT_color_buffer_half_float") == SDL_TRUE &&
           SDL_GL_ExtensionSupported("GL_OES_texture_half_float_linear") == SDL_TRUE;
}

}  // namespace

GlTexture::GlTexture(std::weak_ptr<void> context, std::shared_ptr<const GlImage> image)
    : context_(std::move(context)), image_(std::move(image)) {
    glGenTextures(1, &texture_);
    bind(0);
    // ES 2 samples sizes that are not powers of two only without mipmaps and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Bitmap& bitmap, std::weak_ptr<void> context) : GlTexture(std::move(context)) {
    allocateTexture(bitmap.size, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

GlTexture::GlTexture(std::shared_ptr<const GlImage> image, std::weak_ptr<void> context)
    : GlTexture(std::move(context), std::move(image)) {
    // Uses the member, as the parameter has been moved from.
    image_->giveTo(*this);
}

GlTexture::GlTexture(PixelSize size, bool fine, std::weak_ptr<void> context) : GlTexture(std::move(context)) {
    glGenFramebuffers(1, &framebuffer_);
    bindAsTarget();
    const auto attach = [&](GLenum type) {
        allocateTexture(size, type, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    const bool isFine = fine && canDrawHalfFloats() && attach(GL_HALF_FLOAT_OES);
    // If half floats are not wanted, not supported or leave the framebuffer incomplete, bytes take
    // their place in the same texture.
    if (!isFine) attach(GL_UNSIGNED_BYTE);
}

GlTexture::~GlTexture() {
    // The names died with their context, and a newer context may use the same numbers for its own
    // textures.
    if (context_.expired()) return;
    // Textures without a framebuffer hold 0 here, which OpenGL ignores.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlTexture::bind(unsigned unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void GlTexture::bindAsTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

}  // namespace engine

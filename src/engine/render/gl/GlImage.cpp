/*
 * Hands a texture's pixels from one GL context to another as an EGL image. findDriver() runs first
 * and gives null unless every function and extension is there; the constructor uses its result
 * unchecked. The constructor runs where the pixels were made, and giveTo() where they are drawn.
 */
#include "engine/render/gl/GlImage.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL_video.h>

#include "engine/base/Console.hpp"
#include "engine/render/gl/GlTexture.hpp"

namespace engine {
namespace {

// Compares whole words, since a plain search for EGL_KHR_image would also find EGL_KHR_image_base.
// After the last word find() gives npos, which min() turns into the list's length, and the loop
// ends.
bool hasWord(std::string_view list, std::string_view word) {
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

/// Found through SDL, which loaded the driver.
struct GlImage::Driver {
    PFNEGLGETCURRENTDISPLAYPROC currentDisplay = load<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    PFNEGLGETCURRENTCONTEXTPROC currentContext = load<PFNEGLGETCURRENTCONTEXTPROC>("eglGetCurrentContext");
    PFNEGLQUERYSTRINGPROC queryString = load<PFNEGLQUERYSTRINGPROC>("eglQueryString");
    PFNEGLCREATEIMAGEKHRPROC createImage = load<PFNEGLCREATEIMAGEKHRPROC>("eglCreateImageKHR");
    PFNEGLDESTROYIMAGEKHRPROC destroyImage = load<PFNEGLDESTROYIMAGEKHRPROC>("eglDestroyImageKHR");
    PFNGLEGLIMAGETARGETTEXTURE2DOESPROC targetTexture =
        load<PFNGLEGLIMAGETARGETTEXTURE2DOESPROC>("glEGLImageTargetTexture2DOES");

    // Addresses alone prove little: a lookup may succeed for a function the driver does not
    // support, so findDriver() asks for the extensions as well.
    bool isComplete() const {
        return currentDisplay && currentContext && queryString && createImage && destroyImage && targetTexture;
    }

private:
    template <typename Function>
    static Function load(const char* name) {
        return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));  // NOLINT(*-reinterpret-cast): how GL is
    }
};

std::shared_ptr<const GlImage::Driver> GlImage::findDriver() {
    // The context is checked first because SDL needs a current one to look up GL extensions.
    if (SDL_GL_GetCurrentContext() == nullptr || SDL_GL_ExtensionSupported("GL_OES_EGL_image") != SDL_TRUE) {
        return nullptr;
    }
    auto driver = std::make_shared<const Driver>();
    if (!driver->isComplete()) return nullptr;
    EGLDisplay display = driver->currentDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    const char* const extensions = driver->queryString(display, EGL_EXTENSIONS);
    const bool canHandOver = extensions != nullptr && hasWord(extensions, "EGL_KHR_image_base") &&
                             hasWord(extensions, "EGL_KHR_gl_texture_2D_image");
    return canHandOver ? driver : nullptr;
}

GlImage::GlImage(std::shared_ptr<const Driver> driver, const GlTexture& texture, std::weak_ptr<void> context)
    : driver_(std::move(driver)), context_(std::move(context)), display_(driver_->currentDisplay()) {
    // EGL takes a texture's name in the place of a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    auto* const name = reinterpret_cast<EGLClientBuffer>(static_cast<std::uintptr_t>(texture.texture_));
    // Names mipmap level 0, the only one GlTexture fills; EGL_NONE ends the list.
    const std::array<EGLint, 3> attributes{EGL_GL_TEXTURE_LEVEL_KHR, 0, EGL_NONE};
    image_ = driver_->createImage(display_, driver_->currentContext(), EGL_GL_TEXTURE_2D_KHR, name, attributes.data());
    // A refusal is not fatal: the object lives on without an image, and giveTo() then only binds
    // the texture.
    if (image_ == EGL_NO_IMAGE_KHR) print("WARNING : GlImage : the driver did not hand a picture over");
}

GlImage::~GlImage() {
    // Once the drawing context's token has expired, neither the display nor the driver's addresses
    // can be relied on, so nothing is called.
    if (image_ != EGL_NO_IMAGE_KHR && !context_.expired()) driver_->destroyImage(display_, image_);
}

void GlImage::giveTo(const GlTexture& texture) const {
    // The driver's call acts on whichever texture is bound, so binding comes first.
    texture.bind(0);
    if (image_ != EGL_NO_IMAGE_KHR) driver_->targetTexture(GL_TEXTURE_2D, image_);
}

}  // namespace engine

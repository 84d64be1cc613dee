#pragma once

#include <memory>

namespace engine {

class GlTexture;

/// The pixels of a texture of one context, handed through EGL to another that shares nothing with it. Contexts that
/// share no textures take no lock of each other's, so that one can make a large texture while the other draws.
class GlImage {
public:
    /// What EGL offers for handing textures over, at the addresses of the driver as it is loaded now. SDL loads the
    /// driver for each window and unloads it as the window closes, and the next window's may lie elsewhere: an offer
    /// holds for the window in which it was found.
    struct Driver;

    /// The driver's offer, if textures can be handed to the current context and from others on its display.
    static std::shared_ptr<const Driver> findDriver();

    /// Takes the pixels of a texture of the current context, which may then be deleted. `context` is the token of the
    /// context that will draw with them; see `GlTexture`.
    GlImage(std::shared_ptr<const Driver> driver, const GlTexture& texture, std::weak_ptr<void> context);
    ~GlImage();
    GlImage(const GlImage&) = delete;
    GlImage& operator=(const GlImage&) = delete;

    /// Gives a texture of the current context these pixels, if the driver let them go. Leaves it bound to unit 0.
    void giveTo(const GlTexture& texture) const;

private:
    std::shared_ptr<const Driver> driver_;
    std::weak_ptr<void> context_;
    void* display_;
    void* image_ = nullptr;
};

}  // namespace engine

#pragma once

#include <memory>

namespace engine {

class GlTexture;

/// The pixels of a texture of one context, handed through EGL to another that shares nothing with it. Contexts that
/// share no textures take no lock of each other's, so that one can make a large texture while the other draws.
class GlImage {
public:
    /// Whether textures can be handed to the current context, and from others on its display.
    static bool canBeHandedOver();

    /// Takes the pixels of a texture of the current context, which may then be deleted. `context` is the token of the
    /// context that will draw with them; see `GlTexture`.
    GlImage(const GlTexture& texture, std::weak_ptr<void> context);
    ~GlImage();
    GlImage(const GlImage&) = delete;
    GlImage& operator=(const GlImage&) = delete;

    /// Gives a texture of the current context these pixels, if the driver let them go. Leaves it bound to unit 0.
    void giveTo(const GlTexture& texture) const;

private:
    std::weak_ptr<void> context_;
    void* display_;
    void* image_ = nullptr;
};

}  // namespace engine

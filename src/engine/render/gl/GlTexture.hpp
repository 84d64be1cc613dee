#pragma once

#include <memory>

#include "engine/render/Bitmap.hpp"

namespace engine {

class GlImage;

/// A texture on the graphics card. `context` expires with the GL context, which takes the texture with it.
class GlTexture {
public:
    /// Uploads a bitmap.
    GlTexture(const Bitmap& bitmap, std::weak_ptr<void> context);
    /// Draws with the pixels that another context handed over, and holds them for as long as it lives.
    GlTexture(std::shared_ptr<const GlImage> image, std::weak_ptr<void> context);
    /// Makes a texture to draw into: of half floats if `fine` and the card can, else of bytes.
    GlTexture(PixelSize size, bool fine, std::weak_ptr<void> context);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Makes a texture unit sample this texture.
    void bind(unsigned unit) const;
    /// Directs drawing into this texture.
    void bindAsTarget() const;

private:
    friend class GlImage;

    explicit GlTexture(std::weak_ptr<void> context, std::shared_ptr<const GlImage> image = nullptr);

    std::weak_ptr<void> context_;
    std::shared_ptr<const GlImage> image_;  // If the pixels came from another context.
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawMode.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/gl/GlProgram.hpp"
#include "engine/render/gl/GlUploader.hpp"
#include "engine/render/gl/GlVertices.hpp"
#include "engine/render/gl/GlWindow.hpp"

namespace engine {

/// Draws draw lists with OpenGL ES 2: in the open window's context or, if there is none, in one of its own.
class GlBackend {
public:
    GlBackend();

    /// Draws a list into the window's back buffer, clipped to `picture` and with black around it. What shows a picture
    /// that is still coming is left out rather than waited for; says whether all was drawn. Once a frame has been
    /// drawn whole, a large picture that has been decoded is uploaded on another thread, and is coming until then.
    bool drawToWindow(const DrawList& list, PixelSize window, const Bounds& picture, DrawMode mode);
    /// Draws a list over `background`, clipped to `picture`, and reads the pixels back.
    Bitmap drawToBitmap(const DrawList& list, PixelSize size, const Bounds& picture, Color background, DrawMode mode);
    /// Brings the card's copy of a texture up to date.
    void prepare(Texture& texture);

    /// The draw calls made so far.
    long drawCalls() const { return drawCalls_; }

private:
    /// Where the pixels of a list go.
    struct Target {
        PixelSize size;
        Point origin;
        Bounds clip;
        bool isWindow = false;  ///< A window's rows count from the bottom; we keep a texture's top row first.
    };

    /// Brings the textures of a list up to date; unless it `waits`, leaves out those still coming and says so.
    bool prepare(const DrawList& list, bool waits = true);
    /// Whether large pictures are uploaded on another thread; makes the uploader when first asked.
    bool uploads();
    /// Hands a large texture whose pixels have come to the uploader.
    void sendToUploader(Texture& texture);
    void draw(const DrawList& list, const Target& target, DrawMode mode);
    void drawBatches(const DrawList& list, const Target& target, bool asLines);
    void select(const DrawBatch& batch, const Transform& toClipSpace);
    static std::optional<Bounds> clipTo(const DrawBatch& batch, const Target& target);

    std::optional<GlWindow> offscreen_;
    std::shared_ptr<void> context_ = std::make_shared<char>();
    bool hasDrawnWholeFrame_ = false;
    std::optional<GlUploader> uploader_;  // Made with the first picture that it uploads.
    std::map<GlProgram::Variant, GlProgram> programs_;
    GlVertices vertices_;
    long drawCalls_ = 0;
};

}  // namespace engine

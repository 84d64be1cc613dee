#pragma once

#include <memory>

#include "engine/base/Time.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/DrawMode.hpp"

namespace engine {

class GlBackend;

/// Turns the display into pixels. OpenGL starts only when the first pixel is asked for.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the stage into the window's back buffer and says so, unless it looks as it did the last time. Now and then
    /// lets go of the card's copy of the pictures that the screen has not shown for a while.
    bool drawFrame();
    /// Makes the next frame be drawn in any case, for the window has lost its picture.
    void invalidate() { isStale_ = true; }
    /// Whether the frame drawn last left out a picture that was still coming.
    bool lacksPictures() const { return lacksPictures_; }

    /// What the screen shows now, bars included.
    Bitmap captureScreen();
    /// An object by itself as it lies on the screen, and clipped to that; nothing if no part of it is on the screen.
    std::optional<Bitmap> capture(const DisplayObject& object);
    /// Paints a texture's waiting coats now, which frees what they hold.
    void dry(Texture& texture);

    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode);
    /// The draw calls made so far.
    long drawCalls() const;

private:
    GlBackend& backend();

    std::unique_ptr<GlBackend> backend_;
    DrawList shown_;
    DrawList next_;  // Kept for its capacity.
    DrawMode drawMode_ = DrawMode::normal;
    bool isStale_ = true;
    bool lacksPictures_ = false;
    Millis lastSweep_{};
};

}  // namespace engine

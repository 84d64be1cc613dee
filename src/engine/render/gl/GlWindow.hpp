#pragma once

#include <string>

#include "engine/render/Bitmap.hpp"

struct SDL_Window;

namespace engine {

/// SDL's video system and one window, whose OpenGL ES 2 context is current for as long as it lives.
class GlWindow {
public:
    struct Options {
        std::string title;
        std::filesystem::path icon;
        PixelSize size{1, 1};  ///< Reduced in proportion if the display is smaller.
        bool fullscreen = false;
        bool offscreen = false;  ///< Needs no display and shows nothing.
    };

    /// Opens the window; throws an `Error` that says what is missing if it cannot.
    explicit GlWindow(const Options& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Whether some window's context is current.
    static bool anyIsOpen();

    /// The size of the picture, which on a dense display is more than the window's size in the units of the mouse.
    PixelSize pixelSize() const;
    /// Shows what has been drawn.
    void present();

    SDL_Window* handle() const { return window_; }

private:
    void open(const Options& options);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine

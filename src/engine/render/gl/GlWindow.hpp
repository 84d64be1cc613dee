#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/Bitmap.hpp"

struct SDL_Surface;
struct SDL_Window;

namespace engine {

/// Has the graphics libraries keep to themselves what they say, for the rest of the process; a log level that the user
/// has set stays as he set it. It changes the environment: call it before a display opens, while only the main thread
/// runs.
void quietGraphicsLibraries();

/// SDL's video system and one window, whose OpenGL ES 2 context is current for as long as it lives.
class GlWindow {
public:
    struct Options {
        std::string title;
        std::filesystem::path icon;
        PixelSize size{1, 1};  ///< Reduced in proportion if the display is smaller; a full screen has the display's.
        bool fullscreen = false;
        bool offscreen = false;  ///< Needs no display and shows nothing.
    };

    /// Runs once the display is open and before the window is made, given the size its picture is planned to have:
    /// what needs no window, such as starting to decode pictures, then overlaps the graphics driver's start, which goes
    /// on on a thread of its own.
    using WhileOpening = std::function<void(PixelSize plannedPixels)>;

    /// Opens the window; throws an `Error` that says what is missing if it cannot.
    explicit GlWindow(const Options& options, const WhileOpening& whileOpening = {});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Whether some window's context is current.
    static bool anyIsOpen();
    /// Whether a window is between opening its display and making its context, when nothing can be drawn.
    static bool isOpening();

    /// The size of the picture, which on a dense display is more than the window's size in the units of the mouse.
    PixelSize pixelSize() const;
    /// Shows what has been drawn.
    void present();

    SDL_Window* handle() const { return window_; }

private:
    /// Where on the display the window goes, and its size.
    struct Placement {
        struct Corner {
            int x = 0;
            int y = 0;
        };
        std::optional<Corner> topLeft;  ///< In the middle of the display when absent.
        PixelSize size;
    };

    /// Gives the place and size that the window will have.
    static Placement openDisplay(const Options& options);
    void makeWindow(const Options& options, const Placement& placement, SDL_Surface* icon);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool holdsDriver_ = false;  ///< Whether the driver was loaded ahead of the window, and is the window's to unload.
};

}  // namespace engine

#include "engine/render/gl/GlWindow.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

#include <SDL.h>

#include "engine/base/Error.hpp"
#include "engine/base/LibrarySymbols.hpp"
#include "engine/render/SdlSurface.hpp"

namespace engine {
namespace {

constexpr int titleBarAllowance = 40;

PixelSize fittedToDisplay(PixelSize size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= titleBarAllowance) return size;
    if (size.width <= room.w && size.height <= room.h - titleBarAllowance) return size;
    const double scale = std::min(1.0 * room.w / size.width, 1.0 * (room.h - titleBarAllowance) / size.height);
    return {std::max(1, static_cast<int>(size.width * scale)), std::max(1, static_cast<int>(size.height * scale))};
}

bool opening = false;

void dropWaylandMessage(const char* /*format*/, va_list /*arguments*/) {}

/// With no display to be found SDL settles for a driver that shows nothing. That will do only if it was asked for.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

/// Loads the graphics driver as making a window would, and says in `isLoaded` whether it could.
int loadDriver(void* isLoaded) {
    *static_cast<bool*>(isLoaded) = SDL_GL_LoadLibrary(nullptr) == 0;
    return 0;
}

}  // namespace

// The graphics libraries fill the terminal with their attempts to find a display and a driver, where our one line on
// the outcome serves the user better. EGL's drivers are told by their log level, a variable of the environment, to
// speak only of what ends the process; Wayland's client, which SDL tries when no X server answers, is given a handler
// that drops all it says for as long as the process lives. The message box that tells why the game cannot start looks
// for a display too, so both hold from the program's start, when setting a variable cannot yet race with another
// thread that reads the environment.
void quietGraphicsLibraries() {
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    setLibraryHandler<void (*)(decltype(&dropWaylandMessage))>("libwayland-client.so.0", "wl_log_set_handler_client",
                                                               dropWaylandMessage);
}

GlWindow::GlWindow(const Options& options, const WhileOpening& whileOpening) {
    try {
        const Placement placement = openDisplay(options);
        SdlSurface icon;
        if (whileOpening) {
            // The driver loads on a thread meanwhile, which touches nothing of SDL's but the driver. The thread is
            // SDL's, which frees what SDL keeps for each thread as it ends. If the driver fails to load, or no thread
            // can be had, making the window loads it and says why it cannot.
            opening = true;
            SDL_Thread* const driver = SDL_CreateThread(loadDriver, "driver loading", &holdsDriver_);
            try {
                whileOpening(placement.size);
            } catch (...) {
                SDL_WaitThread(driver, nullptr);
                opening = false;
                throw;
            }
            // The driver most often takes the longer, and the window's icon is read while it finishes.
            icon = readSurface(options.icon);
            SDL_WaitThread(driver, nullptr);
            opening = false;
        } else {
            icon = readSurface(options.icon);
        }
        makeWindow(options, placement, icon.get());
    } catch (...) {
        close();
        throw;
    }
}

GlWindow::~GlWindow() { close(); }

GlWindow::Placement GlWindow::openDisplay(const Options& options) {
    // SDL turns SIGINT and SIGTERM into a quit event, which nobody would read from a window that is not shown.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // Without a driver GLX ends the process on the spot, whereas EGL says so.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const int status = SDL_VideoInit(options.offscreen ? "offscreen" : nullptr);
    expect(status == 0, "cannot open a display: {}", SDL_GetError());
    expect(options.offscreen || !fellBackToNoDisplay(), "cannot open a display: neither X11 nor Wayland answers");
    // Opening the display forgets what was asked of a context, and the driver is chosen by it as it loads.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A window manager gives a full screen the whole display, but without one, as in a kiosk, the window keeps the
    // place and size it was made with, though SDL reports the display's: so it is made at the display's bounds.
    if (SDL_Rect display; options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        return {.topLeft = Placement::Corner{display.x, display.y}, .size = {display.w, display.h}};
    }
    return {.size = options.offscreen ? options.size : fittedToDisplay(options.size)};
}

void GlWindow::makeWindow(const Options& options, const Placement& placement, SDL_Surface* icon) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto [x, y] = placement.topLeft.value_or(Placement::Corner{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED});
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, placement.size.width, placement.size.height, flags);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    expect(context_, "cannot start OpenGL ES 2: {}", SDL_GetError());

    SDL_GL_SetSwapInterval(1);
    if (icon != nullptr) SDL_SetWindowIcon(window_, icon);
}

void GlWindow::close() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (holdsDriver_) SDL_GL_UnloadLibrary();
    SDL_VideoQuit();
}

bool GlWindow::isOpening() { return opening; }

bool GlWindow::anyIsOpen() { return SDL_GetCurrentVideoDriver() != nullptr && SDL_GL_GetCurrentContext() != nullptr; }

PixelSize GlWindow::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void GlWindow::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine

// SDL unloads the graphics driver with its last window, and LeakSanitizer then takes all that the driver's own globals
// held for leaked.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) { return 0; }
#endif

/*
 * Takes events from SDL's queue and translates them for the current runtime: touches, keys and
 * text go to its input, window changes to suspend, resume or resize. Mouse and finger positions
 * both become fractions of the window first and then pass through the viewport, so the window's
 * own units may differ from pixels. poll() empties the queue, while wait() blocks for a single
 * event and leaves the others to the next poll().
 */
#include "engine/desktop/WindowEvents.hpp"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "engine/Runtime.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/gl/GlWindow.hpp"

namespace engine {
namespace {

// The mouse takes part as one more finger under a fixed id, which ties its press, moves and
// release together.
constexpr Input::Finger mouseFinger = -1;

std::string keyNameOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_BACKSPACE: return "deleteBack";
        case SDLK_DELETE: return "deleteForward";
        default: break;
    }
    // SDL's "A", "Left" and "VolumeUp" are our "a", "left" and "volumeUp".
    std::string name = SDL_GetKeyName(key);
    // The name is empty for a key that SDL cannot name, and front() needs at least one character.
    // The cast matters because tolower() is undefined for negative values, which the bytes of
    // non-ASCII names can be. Only the first letter changes: "Left Shift" becomes "left Shift".
    if (!name.empty()) name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

// Scales a fraction to pixels before the viewport maps it: 0.5 across a width of 1600 is pixel
// 800.
Point contentAt(Point fractionOfWindow) {
    const Size pixels = viewport().pixels;
    return viewport().pixelToContent({fractionOfWindow.x * pixels.width, fractionOfWindow.y * pixels.height});
}

}  // namespace

WindowEvents::WindowEvents(const GlWindow& window) : window_(window) {
    // A finger must not come a second time as the mouse, and the click that raises the window counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool WindowEvents::poll() {
    bool hasHappened = false;
    // The flag is set in the loop's step, which runs only after an event has been handled.
    for (SDL_Event event; SDL_PollEvent(&event) != 0; hasHappened = true) handle(event);
    return hasHappened;
}

void WindowEvents::wait() {
    if (SDL_Event event; SDL_WaitEvent(&event) != 0) handle(event);
}

void WindowEvents::handle(const SDL_Event& event) {
    Input& input = runtime().input();
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            reportMouse(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended, event.button.x,
                        event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering and has no counterpart among
            // touches.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                reportMouse(TouchPhase::moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: reportFinger(TouchPhase::began, event); break;
        case SDL_FINGERMOTION: reportFinger(TouchPhase::moved, event); break;
        case SDL_FINGERUP: reportFinger(TouchPhase::ended, event); break;
        case SDL_KEYDOWN: input.key({keyNameOf(event.key.keysym.sym), KeyEvent::Phase::down}); break;
        case SDL_KEYUP: input.key({keyNameOf(event.key.keysym.sym), KeyEvent::Phase::up}); break;
        case SDL_TEXTINPUT: input.text(event.text.text); break;
        default: break;
    }
}

void WindowEvents::handleWindow(int change) {
    switch (change) {
        // Returns past the redraw below, as a minimised window shows nothing.
        case SDL_WINDOWEVENT_MINIMIZED: return runtime().suspend();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: runtime().resume(); break;
        // The size is asked of the window in pixels, since the event carries it in window units.
        case SDL_WINDOWEVENT_SIZE_CHANGED: runtime().resize(window_.pixelSize().bounds().size()); break;
        case SDL_WINDOWEVENT_EXPOSED: break;
        default: return;
    }
    // Reached after a restore, a maximise, a resize or an exposure, each of which needs a new
    // picture.
    require<Renderer>().invalidate();
}

void WindowEvents::reportMouse(TouchPhase phase, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    // Mouse positions come in window units, so they are divided by the window's size and not by
    // its pixels. The factor 1.0 avoids integer division, so 400 of 800 gives 0.5, and a width or
    // height of 0 counts as 1.
    runtime().input().touch(phase, contentAt({1.0 * x / std::max(width, 1), 1.0 * y / std::max(height, 1)}),
                            mouseFinger);
}

void WindowEvents::reportFinger(TouchPhase phase, const SDL_Event& event) {
    // A touchpad reports its fingers too, but they point with the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL already gives finger positions as fractions of the window, so no division is needed
    // here.
    runtime().input().touch(phase, contentAt({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
}

}  // namespace engine

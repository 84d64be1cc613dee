#pragma once

#include "engine/events/Input.hpp"

union SDL_Event;

namespace engine {

class GlWindow;

/// Tells the current runtime what happens to the window: the mouse, fingers, keys, typing, its size and its state.
class WindowEvents {
public:
    explicit WindowEvents(const GlWindow& window);

    /// Passes on all that has happened, and says whether anything had.
    bool poll();
    /// Sleeps until something happens, and passes it on.
    void wait();

    /// Whether the window was closed, or a signal asked the program to end.
    bool isClosed() const { return isClosed_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    void reportMouse(TouchPhase phase, int x, int y);
    void reportFinger(TouchPhase phase, const SDL_Event& event);

    const GlWindow& window_;
    bool isClosed_ = false;
};

}  // namespace engine

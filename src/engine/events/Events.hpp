#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Time.hpp"

// The events that the runtime itself raises: listen with `runtime().addEventListener<Event>(owner, handler)`.
namespace engine {

/// Raised once a tick, after input, timers and tweens and before drawing.
struct EnterFrameEvent {
    Millis time{};
    std::int64_t frame = 0;
};

struct SystemEvent {
    enum class Type { applicationStart, applicationSuspend, applicationResume, applicationExit, applicationOpen };

    Type type = Type::applicationStart;
    std::optional<std::string> url;  ///< The address by which another application opened this one.
};

/// An error that nothing caught. A listener that returns true keeps it off the console.
struct UnhandledErrorEvent {
    std::string errorMessage;
    std::string stackTrace;
    bool safeCall = false;  ///< Caught by a protected call, not by the loop.
};

struct KeyEvent {
    enum class Phase { down, up };

    std::string keyName;  ///< "back", "enter", "deleteBack", "left", "a" and so on.
    Phase phase = Phase::down;
};

/// Characters typed on the keyboard, in UTF-8.
struct TextInputEvent {
    std::string text;
};

/// The window has another size. The content keeps its coordinates and is scaled to fit.
struct ResizeEvent {};

/// Readings in multiples of the earth's gravity.
struct AccelerometerEvent {
    double xGravity = 0, yGravity = 0, zGravity = 0;
    double xInstant = 0, yInstant = 0, zInstant = 0;
};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

struct OrientationEvent {
    Orientation type = Orientation::portrait;
};

}  // namespace engine

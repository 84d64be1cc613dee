#pragma once

#include <functional>
#include <optional>

#include "game/config/Constants.hpp"

namespace mellotop {

/// Lets one finger at a time hold a thing. The finger keeps it wherever it goes; other fingers on it do nothing.
class Grip : public Owner {
public:
    using Handler = std::function<void(const TouchEvent&)>;

    struct Handlers {
        Handler onGrab;
        Handler onMove;
        Handler onRelease;
        /// The system has taken the touch away. At the screen's edge that counts as a release, so that nothing is left
        /// lying out of reach.
        Handler onCancel;
        bool takesSlidingFinger = true;  ///< A finger that came down elsewhere grabs the thing as it slides onto it.
    };

    explicit Grip(Handlers handlers) : handlers_(std::move(handlers)) {}

    /// Makes that thing, and no earlier one, answer touches.
    void enable(DisplayObject& thing);
    /// Lets go of the finger, without calling any handler, and answers no more touches.
    void disable();

private:
    bool onTouch(const TouchEvent& event);
    bool tryToGrab(const TouchEvent& event);

    Handlers handlers_;
    Weak<DisplayObject> thing_;
    Listener listener_;
    std::optional<TouchId> finger_;
};

}  // namespace mellotop

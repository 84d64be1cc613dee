#pragma once

#include "game/kitchen/GameConstants.hpp"
#include "game/kitchen/Grip.hpp"

namespace mellotop {

/// The glove that opens the hot iron. It slides into the top left corner, and waits there to be dragged to the handle.
/// Where the system takes the finger away, it stays, let go of.
class OvenGlove : public Group, public TransitionControls {
public:
    struct Handlers {
        std::function<void()> onPicked;
        std::function<void()> onDropped;  ///< Short of the handle; the glove flies back.
        std::function<void()> onHandle;   ///< Once; the glove goes up with the lid.
    };

    explicit OvenGlove(Handlers handlers);

    static Point restPoint();

private:
    void pick(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void returnGlove(const TouchEvent& event);
    void flyToRest(Millis time);
    bool isGloveInHandle() const;
    void showPressed(bool isPressed);

    Handlers handlers_;
    Ref<DisplayObject> open_, pressed_;
    Grip grip_;
};

}  // namespace mellotop

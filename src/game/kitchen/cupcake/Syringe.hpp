#pragma once

#include <functional>

#include "engine/base/Color.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {

/// A syringe full of filling. A finger first pushes it down into the cupcake and then presses its plunger.
class Syringe : public Group {
public:
    explicit Syringe(Color filling);

    /// The part that slides; it rests at y 0, and its mask hides it at `hiddenY`.
    const Ref<Group> barrel = emplace<Group>();
    static double hiddenY();

    /// Takes touches until the plunger is fully pressed, and then calls back.
    void enableTouch(std::function<void()> onEmptied);
    void disableTouch() { listener_.remove(); }
    /// Draws the plunger back up.
    void refill() { setPlunger(0); }

private:
    void onTouch(const TouchEvent& event);
    void push(double distance);
    void press(double distance);
    void setPlunger(double depth);

    Ref<DisplayObject> fill_;
    Ref<DisplayObject> top_;
    std::function<void()> onEmptied_;
    std::optional<double> lastY_;
    Listener listener_;
};

}  // namespace mellotop

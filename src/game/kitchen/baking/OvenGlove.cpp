/*
 * Drags a glove with two pictures, one visible at a time, from its resting corner to the iron's
 * handle. It starts one screen width to the left and flies in, and the grip takes touches only
 * once it has arrived. A drag then ends in one of two ways: over the handle, which switches the
 * grip off for good, or short of it, which sends the glove back through flyToRest.
 */
#include "game/kitchen/baking/OvenGlove.hpp"

#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {

OvenGlove::OvenGlove(Handlers handlers)
    : handlers_(std::move(handlers)),
      open_(add(QBStyle::newImage({sheets::oven, "glove_notpressed"}))),
      pressed_(add(QBStyle::newImage({sheets::oven, "glove_pressed"}))),
      grip_({.onGrab = [this](const TouchEvent& event) { pick(event); },
             .onMove = [this](const TouchEvent& event) { follow(event); },
             .onRelease = [this](const TouchEvent& event) { returnGlove(event); },
             .onCancel = [this](const TouchEvent&) { showPressed(false); }}) {
    setPosition(restPoint() - Point{screen().screenWidth, 0});
    flyToRest(800ms);
}

Point OvenGlove::restPoint() { return {screen().screenLeft + 80, screen().screenTop + 80}; }

void OvenGlove::pick(const TouchEvent& event) {
    showPressed(true);
    setPosition(event.position());
    qbAudio().playSound(sounds::kSFXPickGlove);
    handlers_.onPicked();
}

void OvenGlove::follow(const TouchEvent& event) {
    setPosition(event.position());
    if (!isGloveInHandle()) return;
    // Switched off before the handler runs, so that further moves cannot report the handle again.
    grip_.disable();
    transitionTo(this, {.y = 0, .time = 500ms});
    handlers_.onHandle();
}

void OvenGlove::returnGlove(const TouchEvent& event) {
    setPosition(event.position());
    flyToRest(300ms);
    handlers_.onDropped();
}

void OvenGlove::flyToRest(Millis time) {
    // No grip during the flight, or a finger and the transition would both move the glove.
    grip_.disable();
    showPressed(false);
    const auto arrive = [this] { grip_.enable(*this); };
    transitionTo(this, {.x = restPoint().x, .y = restPoint().y, .time = time, .onComplete = arrive});
}

bool OvenGlove::isGloveInHandle() const {
    Bounds fingers = contentBounds();
    // Leaves out the lowest 80 points, so that only the upper part of the glove can reach the
    // handle.
    fingers.yMax -= 80;
    // A strip 30 points high: on a screen 320 wide with its centre at y 240, it spans x 50 to 210
    // and y 390 to 420.
    return fingers.intersects({50, screen().centerY + 150, 50 + screen().screenWidth / 2, screen().centerY + 180});
}

void OvenGlove::showPressed(bool isPressed) {
    pressed_->isVisible = isPressed;
    open_->isVisible = !isPressed;
}

}  // namespace mellotop

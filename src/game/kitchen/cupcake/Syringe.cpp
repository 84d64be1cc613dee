/*
 * Turns downward finger movement into two strokes: the barrel first sinks to its stop, then the
 * plunger goes down and the filling shrinks with it. The owner slides the barrel into view and
 * calls enableTouch; at full depth touches end and the callback runs. The owner also has to raise
 * the barrel and call refill before the next use.
 */
#include "game/kitchen/cupcake/Syringe.hpp"

#include "engine/display/Mask.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr double cupcakeThreshold = 50;
constexpr double plungerTravel = 85;
constexpr double firstStroke = 130;  // What a finger that slides in, with no earlier place, counts as having moved.

}  // namespace

Syringe::Syringe(Color filling) {
    setPosition(screen().center() - Point{0, 130});
    mask = newMask(generalResourcesFolder + "syringe_mask.png");
    maskY = 70;
    barrel->y = hiddenY();
    fill_ = barrel->add(QBStyle::newImage({.sheet = sheets::syringe, .name = "syringe_fill", .color = filling}));
    fill_->y = 15 + fill_->height() / 2;
    fill_->setReferencePoint(ReferencePoint::bottomCenter);
    top_ = barrel->add(QBStyle::newImage({.sheet = sheets::syringe, .name = "syringe_top"}));
    barrel->insert(QBStyle::newImage({.sheet = sheets::syringe, .name = "syringe_bot"}));
}

double Syringe::hiddenY() { return screen().screenTop - screen().screenHeight; }

void Syringe::enableTouch(std::function<void()> onEmptied) {
    onEmptied_ = std::move(onEmptied);
    listener_ = barrel->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { onTouch(event); });
}

void Syringe::onTouch(const TouchEvent& event) {
    const double distance = lastY_ ? event.y - *lastY_ : firstStroke;
    // Kept for each phase and direction, so that only the way down counts: from y 200 to 190 and
    // on to 210 gives one stroke of 20.
    lastY_ = event.y;
    if (event.phase != TouchPhase::moved || distance <= 0) return;
    barrel->y < cupcakeThreshold ? push(distance) : press(distance);
}

void Syringe::push(double distance) {
    // Movement past the stop is dropped, not passed on to the plunger: from 40, a stroke of 30
    // ends at 50.
    barrel->y = std::min(barrel->y + distance, cupcakeThreshold);
    if (barrel->y == cupcakeThreshold) qbAudio().playSound(sounds::kSFXSyringe);
}

void Syringe::press(double distance) {
    setPlunger(std::min(top_->y + distance, plungerTravel));
    if (top_->y < plungerTravel) return;
    disableTouch();
    // The callback is taken out before it runs, so it may call enableTouch and set a new one.
    std::exchange(onEmptied_, {})();
}

void Syringe::setPlunger(double depth) {
    top_->y = depth;
    // Dividing by 90 rather than by plungerTravel leaves a sliver of filling at full depth: 1 - 85
    // / 90 is about 0.06, not zero.
    fill_->yScale = 1 - depth / 90;
}

}  // namespace mellotop

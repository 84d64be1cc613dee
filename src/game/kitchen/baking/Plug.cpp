/*
 * Moves a plug in and out of its socket by touch, with the plug's lift above its place of rest as
 * the measure of progress. onPush listens first and removes itself once the contact is made;
 * nothing listens then until allowPullingOut puts onPull in its place, which also removes itself
 * when done.
 */
#include "game/kitchen/baking/Plug.hpp"

#include "game/config/Sheets.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr double plugX = -20.5;
constexpr double plugTravel = 11;
// With a travel of 11, a lift above 7 counts as caught, and the plug then sits at 15.
constexpr double plugSnapLift = plugTravel - 4;
constexpr double plugSeatedLift = plugTravel + 4;

}  // namespace

Plug::Plug(Handlers handlers) : handlers_(std::move(handlers)) {
    const auto socketBottom = add(QBStyle::newImage({sheets::mixer, "machine_wallsocketbottom"}));
    const auto cable = add(QBStyle::newImage({sheets::mixer, "machine_cable"}));
    // Added between the two socket pictures, so that it is drawn over the bottom one and under the
    // top one.
    plugImage_ = add(QBStyle::newImage({sheets::mixer, "machine_plug"}));
    const auto socketTop = add(QBStyle::newImage({sheets::mixer, "machine_wallsockettop"}));

    // At rest the plug overlaps the cable by 5 + 11 = 16 points, so at the seated lift of 15 the
    // two still meet by 1.
    initialY_ = -cable->height() / 2 - plugImage_->height() / 2 + 5 + plugTravel;
    plugImage_->setPosition({plugX, initialY_});
    socketBottom->setPosition({plugX, initialY_ - plugImage_->height() / 2 + 4});
    socketTop->setPosition({plugX, socketBottom->y - 18});
    listener_ = plugImage_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { onPush(event); });
}

void Plug::allowPullingOut() {
    listener_ = plugImage_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { onPull(event); });
}

// One move snaps the plug into the socket, and the next makes the contact.
void Plug::onPush(const TouchEvent& event) {
    // A finger lifted after the snap but before the contact also lets the plug slip back.
    if (event.phase == TouchPhase::ended) transitionTo(plugImage_, {.y = initialY_, .time = 250ms}, "slipBack");
    if (event.isOver()) return;
    handlers_.onTouched();
    if (event.phase != TouchPhase::moved) return;

    // Otherwise a slip back that is still running would pull the plug away from the new push.
    cancelTransition("slipBack");
    if (lift() > plugSnapLift) {
        setLift(plugSeatedLift);
        isInserted_ = true;
        listener_.remove();
        return handlers_.onPluggedIn();
    }
    // A push of 5 lifts by 5; one of 8 jumps to 15, and the next move reports the contact.
    // Downward moves do nothing.
    if (const double up = event.yStart - event.y; up >= 0) setLift(up > plugSnapLift ? plugSeatedLift : up);
}

// One move loosens the plug, whichever way it goes, and the next takes it out.
void Plug::onPull(const TouchEvent& event) {
    if (event.isOver()) return;
    handlers_.onTouched();
    if (event.phase != TouchPhase::moved) return;

    if (lift() < plugSeatedLift) {
        listener_.remove();
        return handlers_.onPulledOut();
    }
    const double down = event.y - event.yStart;
    // The result is 11 at most, always below the seated 15, so the next move ends the pull.
    setLift(down >= 0 && down <= plugTravel ? down : -plugTravel);
}

}  // namespace mellotop

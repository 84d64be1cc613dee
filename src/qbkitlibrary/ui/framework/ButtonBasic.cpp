/*
 * Wraps one colourable object as a button whose looks are a fill colour and a scale. The
 * constructor builds the object, then fills `config` with the callbacks and the touch area for a
 * button to use.
 */
#include "qbkitlibrary/ui/framework/ButtonBasic.hpp"

namespace qb {

ButtonBaseBasic::ButtonBaseBasic(const Params& params) {
    if (params.contents) contents_ = params.contents(*this);
    auto* colorable = dynamic_cast<Colorable*>(contents_.get());
    expect(colorable, "ERROR : QBWidget.ButtonBaseBasic : new - the contents must take a fill color");
    insert(contents_);

    // Colour and scale are copied into the function, as `params` may be gone when it runs;
    // `contents_` keeps the object behind `colorable` alive.
    const auto look = [&](const Params::Look& own, double gray, double scale) {
        return [this, colorable, color = own.color.value_or(Color::gray(gray)),
                size = own.scale.value_or(Point{scale, scale})] {
            colorable->setFillColor(color);
            contents_->xScale = size.x;
            contents_->yScale = size.y;
        };
    };
    // Inside a multi-state button, it is that button's maker who hears.
    const auto tellMaker = [](Group& button, const TouchEvent& event) {
        // The listener is that of the button passed in, which need not be this one.
        if (auto* base = dynamic_cast<ButtonBase*>(&button)) base->onEvent(button, event);
        return true;
    };
    onEvent = params.onEvent;
    config = {
        .width = params.width.value_or(contents_->contentWidth()),
        .height = params.height.value_or(contents_->contentHeight()),
        .graphics = {.pressed = look(params.pressedParams, 0.75, 0.9), .released = look(params.releasedParams, 1, 1)},
        .action = {.onPress = params.onPress, .onReleaseInBounds = params.onRelease, .onEvent = tellMaker}};
}

}  // namespace qb

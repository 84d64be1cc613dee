/*
 * Builds the indicator wholly in its constructor: a backdrop, a panel in the middle of the screen
 * and a ring of six circles, followed by the tweens that turn the ring and fade the parts in.
 */
#include "engine/desktop/ui/BusyIndicator.hpp"

#include <cmath>
#include <numbers>

#include "engine/Runtime.hpp"
#include "engine/desktop/ui/Look.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/time/Tween.hpp"

namespace engine {

BusyIndicator::BusyIndicator() {
    const auto shade = look::addBackdrop(*this);
    const auto panel = emplace<Group>();
    panel->setPosition(viewport().visible.center());
    look::addPanel(*panel, Bounds::around({}, {104, 104}));

    const Color colors[] = {look::berry, look::sky, look::leaf, look::mango, look::pink, look::strawberry};
    const auto ring = panel->emplace<Group>();
    for (int i = 0; i < std::ssize(colors); ++i) {
        // The angular steps widen as the circles grow: the first has a radius of 4.5 at -3.14, the
        // last one of 9 at about 1.38.
        const double angle = i * (0.68 + i * 0.045) - std::numbers::pi;
        const auto sweet = ring->emplace<Circle>(Point{std::cos(angle), std::sin(angle)} * 24, 4.5 + i * 0.9);
        sweet->setFillColor(colors[i]);
        sweet->strokeColor = look::cocoa;
        sweet->strokeWidth = 2;
    }

    tweenTo(*this, ring, {.rotation = 360, .time = 1200ms, .iterations = 0});
    for (const Ref<DisplayObject>& part : {shade, Ref<DisplayObject>(panel)}) {
        tweenFrom(*this, part, {.alpha = 0, .time = 150ms, .delay = 250ms});
    }
}

}  // namespace engine

/*
 * Stacks grid layers and moves each by its own share of a common step. `move`, the two-number
 * `setPosition` and the frame listener of `start` all go through `moveLayers`, which shifts a
 * layer's group and then updates its controller, so that cells come and go. `layers_` keeps the
 * order of the style, whatever the `zIndex` of a layer.
 */
#include "qbkitlibrary/ui/grid/QBParallax.hpp"

#include "qbkitlibrary/ui/grid/QBGridController.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb {

QBParallax::QBParallax(const ParallaxStyle& options) : velocity(options.velocity), orientation(options.orientation) {
    for (const ParallaxLayer& layer : options.layers) {
        const auto group = std::make_shared<Group>();
        insert(layer.zIndex, group);
        auto controller = QBGridController::newGridController(*group, layer.grid);
        group->setPosition({layer.layerXOffset, layer.layerYOffset});
        // The controller first filled the layer at the origin; the offset may have brought other
        // cells near.
        controller->update();
        layers_.push_back({group, std::move(controller), layer.velocityFactor});
    }
}

// Defined here, where `QBGridController` is a complete type, as the unique pointers to it need.
QBParallax::~QBParallax() = default;

void QBParallax::move(double dx, double dy) { moveLayers({dx, dy}, {}); }

void QBParallax::setPosition(double toX, double toY) {
    // Taken before the group moves; afterwards the difference would be zero.
    const Point step = Point{toX, toY} - position();
    setPosition({toX, toY});
    moveLayers(step, step);
}

void QBParallax::loadPosition(double gridX, double gridY) {
    for (const Layer& layer : layers_) {
        // Emptying comes first, because `loadCoordinate` passes over cells that are still
        // occupied.
        layer.controller->finish();
        layer.controller->loadCoordinate({gridX, gridY});
    }
}

void QBParallax::start() {
    stop();
    ticking_ = runtime().addEventListener<EnterFrameEvent>(
        *this, [this](const EnterFrameEvent&) { moveLayers(orientation * velocity, {}); });
}

QBGridController& QBParallax::layer(int number) const {
    expect(number >= 1 && number <= std::ssize(layers_), "ERROR : QBParallax : there is no layer {}", number);
    return *layers_[static_cast<std::size_t>(number - 1)].controller;
}

void QBParallax::moveLayers(Point step, Point madeByGroup) {
    for (const Layer& layer : layers_) {
        // If the group itself has moved by 100, a layer with a factor of 0.25 is shifted by 25 -
        // 100 = -75 within it, and so advances by 25 in all.
        layer.group->translate(step.x * layer.velocityFactor.x - madeByGroup.x,
                               step.y * layer.velocityFactor.y - madeByGroup.y);
        layer.controller->update();
    }
}

Ref<QBParallax> QBStyle::newParallax(const ParallaxParams& params) {
    return make<QBParallax>(
        getStyle(params.style, params.styleSheet, {&StyleSheet::parallax, "parallax"}, "newParallax"));
}

}  // namespace qb

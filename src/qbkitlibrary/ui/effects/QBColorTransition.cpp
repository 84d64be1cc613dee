#include "qbkitlibrary/ui/effects/QBColorTransition.hpp"

#include <cmath>

namespace qb {

Tween QBColorTransition::colorTransition(DisplayObject& object, const ColorTransitionParams& params) const {
    const auto recolor = [target = dynamic_cast<Colorable*>(&object), from = params.colorFrom,
                          to = params.colorTo](double progress) {
        if (!target) return;
        const double alpha = from.a ? std::lerp(*from.a, to.a.value_or(*from.a), progress) : target->fillColor().a;
        target->setFillColor({std::lerp(from.r, to.r, progress), std::lerp(from.g, to.g, progress),
                              std::lerp(from.b, to.b, progress), alpha});
    };
    return callback(object, {.time = params.time,
                             .delay = params.delay,
                             .easing = params.ease,
                             .onUpdate = recolor,
                             .onComplete = params.onComplete});
}

void ColorFeatures::setColor(Color color) {
    color_ = color;
    target_.setFillColor(color_);
}

void ColorFeatures::setChannel(double Color::*channel, double value) {
    color_.*channel = value;
    target_.setFillColor(color_);
}

}  // namespace qb

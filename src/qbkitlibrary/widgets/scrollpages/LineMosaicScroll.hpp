#pragma once

#include <algorithm>

#include "qbkitlibrary/widgets/scrollpages/InertialScroll.hpp"

namespace qb {

/// Scrolls freely between the two ends of the content.
class LineMosaicScroll : public InertialScroll {
public:
    using InertialScroll::InertialScroll;

    /// The builder's place, with its leading edge for its scroll coordinate.
    MosaicPosition getPositionOfBuilderInModel(int index) const { return leadingEdgeOf(index); }

    /// Here a finger that comes down on the object also stops the glide.
    TouchListener newTouchListenerForObjects(TouchListener listener) override {
        return ScrollController::newTouchListenerForObjects([scroll = Weak(this), listener](const TouchEvent& event) {
            if (scroll && event.phase == TouchPhase::began) scroll->setScrollPosition(scroll->getScrollPosition());
            return listener(event);
        });
    }

private:
    double bounded(double position) override {
        return std::clamp(position, std::min(0.0, config().scrollSize - model().totalScrollableSize()), 0.0);
    }
};

}  // namespace qb

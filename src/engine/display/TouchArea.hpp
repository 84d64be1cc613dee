#pragma once

#include "engine/display/DisplayObject.hpp"

namespace engine {

/// A rectangle that takes touches and draws nothing.
class TouchArea : public DisplayObject {
public:
    explicit TouchArea(const Bounds& area) : size_(area.size()) {
        setPosition(area.center());
        isHitTestable = true;
    }

    /// Keeps every touch and tap from what lies behind.
    void swallowTouches() {
        addEventListener<TouchEvent>(*this, [](const TouchEvent&) { return true; });
        addEventListener<TapEvent>(*this, [](const TapEvent&) { return true; });
    }

    Bounds localBounds() const override { return Bounds::around({}, size_); }
    void draw(DrawContext&) const override {}

private:
    Size size_;
};

}  // namespace engine

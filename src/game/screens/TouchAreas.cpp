#include "game/screens/TouchAreas.hpp"

#include <algorithm>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop::TouchAreas {

Ref<DisplayObject> create(const Params& params) {
    const auto isBarred = [areas = params.areas](Point start) {
        return std::ranges::none_of(areas, [&](const Bounds& area) { return area.contains(start); });
    };
    // Each event tells where its touch began, so no touch has to be remembered, or forgotten.
    const auto overlay =
        make<TouchArea>(Bounds::around(screen().center(), {params.group.width(), params.group.height()}));
    overlay->addEventListener<TouchEvent>(*overlay, [=](const TouchEvent& touch) { return isBarred(touch.start()); });
    overlay->addEventListener<TapEvent>(*overlay, [=](const TapEvent& tap) { return isBarred({tap.x, tap.y}); });
    return overlay;
}

}  // namespace mellotop::TouchAreas

#include "game/screens/common/DriftingBackground.hpp"

#include "game/config/Sheets.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {

Ref<Rect> newDriftingBackground(TransitionControls& scene, Size tile) {
    auto rect = make<Rect>(screen().bounds());
    ImageFill& fill = rect->fill.emplace(*sheets::background.load(), 1, repeating);
    fill.scaleX = tile.width / rect->width();
    fill.scaleY = tile.height / rect->height();

    // One whole tile a round, so that starting over shows no seam.
    const auto drift = [&fill](double progress) {
        fill.x = -progress;
        fill.y = progress;
    };
    scene.transitionTo(rect, {.time = 2000ms, .iterations = -1, .onUpdate = drift}, "bgTransition");
    return rect;
}

}  // namespace mellotop

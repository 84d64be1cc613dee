/*
 * Gives the rendering tests a shared fixture with plain colours, filled boxes and a small sheet of
 * frames. Boxes go straight onto the stage, so a test may ignore the returned reference and still
 * see the box drawn.
 */
#pragma once

#include "engine/display/ImageSheet.hpp"
#include "engine/display/Shapes.hpp"
#include "support/engine/EngineTest.hpp"
#include "support/engine/Pixels.hpp"

namespace engine {

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color transparent{0, 0, 0, 0};

class RenderTest : public EngineTest {
protected:
    static Ref<Rect> box(Bounds area, Color color) {
        auto rect = make<Rect>(area);
        rect->setFillColor(color);
        return rect;
    }

    /// Three frames of 10 by 10 that touch: red, half green and half white, and blue trimmed from 40 by 20.
    Ref<ImageSheet> stripes() {
        // The frames touch without a gap, so sampling past a frame's edge brings in a neighbour's
        // colour that a test can notice.
        writeResource("stripes.png", pngOf({30, 10}, [](int x, int) {
                          return x < 10 ? red : x < 15 ? green : x < 20 ? white : blue;
                      }));
        return ImageSheet::load("stripes.png",
                                {.frames = {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10, {{30, 0, 40, 20}}}}});
    }
};

}  // namespace engine

#pragma once

#include "engine/base/Geometry.hpp"

namespace engine {

/// The logical screen that every layout is made for.
inline constexpr Size contentSize{320, 480};

/// How the content lies on a screen: centred, as large as fits, with more of the scene showing where there is room.
struct Viewport {
    /// What can be seen, in content coordinates. Its shape follows the screen from 3:4 to 9:19.5; beyond that lie bars.
    Bounds visible;
    Size pixels;

    static Viewport forScreen(Size pixels);

    /// The scale at which `visible` fits the screen.
    double pixelsPerPoint() const;
    /// The pixels that show `visible`.
    Bounds picture() const;
    Point pixelToContent(Point pixel) const;
};

}  // namespace engine

#pragma once

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The visible area in content units. It reaches beyond the 320 by 480 content where the screen has room.
struct ScreenGeometry {
    double centerX = 0;
    double centerY = 0;
    double screenX = 0;
    double screenY = 0;
    double screenWidth = 0;
    double screenHeight = 0;
    double screenLeft = 0;
    double screenRight = 0;
    double screenTop = 0;
    double screenBottom = 0;

    Point center() const { return {centerX, centerY}; }
    Size size() const { return {screenWidth, screenHeight}; }
    Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }
};

/// Measures the screen once and, where the configuration asks for it, keeps Android's system bars hidden.
class QBScreenDimensions : public Owner {
public:
    QBScreenDimensions();

    const ScreenGeometry& geometry() const { return geometry_; }

private:
    void keepImmersive();

    ScreenGeometry geometry_;
    bool hasResized_ = false;
};

/// The geometry that every screen lays itself out by.
const ScreenGeometry& screen();

/// The screen as it was when the defaults of `Module` were first needed. Those defaults keep to it, whatever the screen
/// does later. A module that is loaded before its defaults are needed asks for it as it is built.
template <class Module>
struct ScreenAtLoad {
    ScreenGeometry geometry = screen();
};
template <class Module>
const ScreenGeometry& screenAtLoad() {
    return require<ScreenAtLoad<Module>>().geometry;
}

}  // namespace qb

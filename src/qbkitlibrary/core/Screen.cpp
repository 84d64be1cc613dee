/*
 * Holds one geometry for the visible area, measured when QBScreenDimensions is built and handed
 * out by reference through screen(). For the Google store with forced immersive mode, the
 * constructor also enters that mode and registers listeners that enter it again after each resize
 * and each resume. Only the first of those resizes replaces the stored geometry, so values copied
 * before it can differ from what screen() gives later.
 */
#include "qbkitlibrary/core/Screen.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Config.hpp"

namespace qb {
namespace {

ScreenGeometry measureScreen() {
    const Bounds& visible = viewport().visible;
    // This model keeps a bar of its own over the bottom of the screen.
    const double hiddenHeight = device().model == "Kindle Fire" ? 10 : 0;
    // Hidden height comes off the bottom only: with content 480 high and 10 hidden, centerY is 235
    // and screenTop stays put.
    return {.centerX = contentSize.width / 2,
            .centerY = (contentSize.height - hiddenHeight) / 2,
            .screenX = visible.xMin,
            .screenY = visible.yMin,
            .screenWidth = visible.width(),
            .screenHeight = visible.height() - hiddenHeight,
            .screenLeft = visible.xMin,
            .screenRight = visible.xMax,
            .screenTop = visible.yMin,
            .screenBottom = visible.yMax - hiddenHeight};
}

}  // namespace

QBScreenDimensions::QBScreenDimensions() : geometry_(measureScreen()) {
    if (storeFlags().google && configQB().forceImmersive) keepImmersive();
}

void QBScreenDimensions::keepImmersive() {
    native().enterImmersiveMode();
    runtime().addEventListener<ResizeEvent>(*this, [this](const ResizeEvent&) {
        // The first resize is the system's bars going away.
        if (!std::exchange(hasResized_, true)) geometry_ = measureScreen();
        native().enterImmersiveMode();
    });
    runtime().addEventListener<SystemEvent>(*this, [](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationResume) native().enterImmersiveMode();
    });
}

const ScreenGeometry& screen() { return require<QBScreenDimensions>().geometry(); }

}  // namespace qb

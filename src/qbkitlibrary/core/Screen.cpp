#include "qbkitlibrary/core/Screen.hpp"

#include "qbkitlibrary/core/Config.hpp"

namespace qb {
namespace {

ScreenGeometry measureScreen() {
    const Bounds& visible = viewport().visible;
    // This model keeps a bar of its own over the bottom of the screen.
    const double hiddenHeight = device().model == "Kindle Fire" ? 10 : 0;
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

QBScreenDimensions::QBScreenDimensions() : geometry_(measureScreen()) {}

const ScreenGeometry& screen() { return require<QBScreenDimensions>().geometry(); }

}  // namespace qb

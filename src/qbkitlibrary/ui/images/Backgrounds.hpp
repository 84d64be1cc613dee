#pragma once

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/BackgroundStyles.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace qb {

struct BackgroundParams {
    StyleRef<BackgroundStyle> style = 1;
    std::optional<double> width, height;  ///< In place of the style's.
    StyleSheetRef styleSheet;
};

struct GradientParams {
    StyleRef<GradientStyle> style = GradientStyle{};
    double width = screenAtLoad<DefaultStyleSheet>().screenWidth;
    double height = screenAtLoad<DefaultStyleSheet>().screenHeight;
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// The background that the style describes, centred on its position; null for a colour without a size.
Ref<DisplayObject> newBackground(const BackgroundParams& params = {});
/// A rectangle at the origin with a linear gradient.
Ref<Rect> newGradient(const GradientParams& params = {});

}  // namespace QBStyle
}  // namespace qb

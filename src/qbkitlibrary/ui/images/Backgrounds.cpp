/*
 * Turns a background or gradient style into one display object. newBackground tries tiling, then a
 * picture, then a plain coloured rectangle, and the first that the style offers decides the
 * result. newGradient has a single form, a rectangle that takes its size from the parameters
 * alone.
 */
#include "qbkitlibrary/ui/images/Backgrounds.hpp"

#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/images/TiledImage.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb::QBStyle {

Ref<DisplayObject> newBackground(const BackgroundParams& params) {
    const auto style =
        getStyle(params.style, params.styleSheet, {&StyleSheet::background, "background"}, "newBackground");
    // Each direction falls back on its own, so a caller may give a width and keep the style's
    // height.
    const auto width = params.width ? params.width : style.width;
    const auto height = params.height ? params.height : style.height;
    if (style.tiled) return newTiledImage({style.image, width.value_or(0), height.value_or(0), *style.tiled});
    if (style.image) return style.constrainScale ? newPicture(style.image) : newBackgroundImage(style.image);
    // Tiling took a missing size as 0, but a rectangle needs both.
    if (!style.color || !width || !height) return nullptr;
    const auto rectangle = make<Rect>(Point{}, Size{*width, *height});
    rectangle->setFillColor(*style.color);
    return rectangle;
}

Ref<Rect> newGradient(const GradientParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, {&StyleSheet::gradient, "gradient"}, "newGradient");
    auto rectangle = make<Rect>(Point{}, Size{params.width, params.height});
    rectangle->setGradient({style.initialColor, style.finalColor, style.orientation});
    return rectangle;
}

}  // namespace qb::QBStyle

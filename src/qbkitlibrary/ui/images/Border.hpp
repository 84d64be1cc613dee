#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/BackgroundStyles.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace qb {

struct BorderParams {
    StyleRef<BorderStyle> style = 1;
    double x = screenAtLoad<DefaultStyleSheet>().centerX;
    double y = screenAtLoad<DefaultStyleSheet>().centerY;
    double width = screenAtLoad<DefaultStyleSheet>().screenWidth;
    double height = screenAtLoad<DefaultStyleSheet>().screenHeight;
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// An empty frame of that size around its origin, made of the style's edges and corners.
Ref<Group> newBorder(const BorderParams& params = {});

}  // namespace QBStyle
}  // namespace qb

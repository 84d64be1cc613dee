#pragma once

#include "qbkitlibrary/ui/images/BackgroundStyles.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"
#include "qbkitlibrary/ui/style/StyleScreen.hpp"

namespace qb {

struct BorderParams {
    StyleRef<BorderStyle> style = 1;
    double x = QBStyle::screenAtLoad().centerX;
    double y = QBStyle::screenAtLoad().centerY;
    double width = QBStyle::screenAtLoad().screenWidth;
    double height = QBStyle::screenAtLoad().screenHeight;
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// An empty frame of that size around its origin, made of the style's edges and corners.
Ref<Group> newBorder(const BorderParams& params = {});

}  // namespace QBStyle
}  // namespace qb

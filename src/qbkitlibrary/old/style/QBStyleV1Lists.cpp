#include "qbkitlibrary/old/style/QBStyleV1.hpp"
#include "qbkitlibrary/old/widget/WidgetV1.hpp"

namespace qb::old {

Ref<widget::ScrollView> QBStyleV1::newScrollView(const ScrollViewParamsV1& params) const {
    const auto style =
        resolve(params.style, params.styleSheet, {&StyleSheet::scrollView, "scrollView"}, "newScrollView");
    widget::ScrollViewOptions options = params.options;
    options.left = params.left;
    options.top = params.top;
    options.width = params.width;
    options.height = params.height;
    options.hideBackground = style.hideBackground;
    options.maskFile = style.maskFile;
    options.bgColor = style.backgroundColor;
    return require<WidgetV1>().newScrollView(options);
}

Ref<ScrollList> QBStyleV1::newTableView(TableViewParams params) const {
    auto style = resolve(params.style, params.styleSheet, {&StyleSheet::tableView, "tableView"}, "newTableView");
    // In this version the borders are the style's alone, and the kind of scrolling is the caller's alone.
    params.leftBorder = params.rightBorder = params.topBorder = params.bottomBorder = std::nullopt;
    style.disableFocus = false;
    params.style = style;
    return QBStyle::newTableView(params);
}

Ref<const CellStyle> QBStyleV1::getCellStyle(const StyleRef<Ref<const CellStyle>>& style,
                                             const StyleSheetRef& styleSheet) const {
    return resolve(style, styleSheet, {&StyleSheet::cell, "cell"}, "getCellStyle");
}

}  // namespace qb::old

#include "qbkitlibrary/old/style/QBStyleV1.hpp"

namespace qb::old {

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

/*
 * Builds scroll lists, scroll views and cell styles from a style reference plus the caller's
 * parameters. Each function first resolves the style with getStyle, giving it the matching section
 * of the style sheet and the function's own name. The table view then merges style and parameters
 * into one set of options, while the scroll view hands both on to its constructor.
 */
#include "qbkitlibrary/ui/lists/StyleLists.hpp"

#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb::QBStyle {

Ref<ScrollList> newTableView(const TableViewParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, {&StyleSheet::tableView, "tableView"}, "newTableView");
    // A border that the caller sets wins even when it is 0, because the optional is tested for
    // presence: 0 over a style's 20 gives 0. Focus works differently: either side can disable it,
    // so passing false does not enable it again for a style that disables it.
    const ScrollListParams options{.numItems = params.numItems,
                                   .itemCallback = params.itemCallback,
                                   .centerX = params.x,
                                   .centerY = params.y,
                                   .initialFocus = params.initialFocus,
                                   .disableFocus = params.disableFocus || style.disableFocus,
                                   .disableLazy = params.disableLazy,
                                   .scrollMaskFile = style.mask,
                                   .xOffset = style.xOffset,
                                   .yOffset = style.yOffset,
                                   .leftBorder = params.leftBorder ? params.leftBorder : style.leftBorder,
                                   .rightBorder = params.rightBorder ? params.rightBorder : style.rightBorder,
                                   .topBorder = params.topBorder ? params.topBorder : style.topBorder,
                                   .bottomBorder = params.bottomBorder ? params.bottomBorder : style.bottomBorder,
                                   .sectionHeaderCallback = params.sectionHeaderCallback,
                                   .sectionSizeCallback = params.sectionSizeCallback,
                                   .headerPreviousOffSet = style.headerPreviousOffSet,
                                   .headerNextOffSet = style.headerNextOffSet};
    auto list = make<ScrollList>(style.orientation, options);
    // The mask offsets are set after construction because the fallback is the list's own value,
    // which a style without an offset leaves as it was.
    list->maskX = style.maskX.value_or(list->maskX);
    list->maskY = style.maskY.value_or(list->maskY);
    return list;
}

Ref<ScrollView> newScrollView(const ScrollViewParams& params) {
    const auto style =
        getStyle(params.style, params.styleSheet, {&StyleSheet::scrollView, "scrollView"}, "newScrollView");
    // Bounds takes edges, not a size: left 10 and width 300 give a right edge of 310.
    const Bounds window{params.left, params.top, params.left + params.width, params.top + params.height};
    return make<ScrollView>(style, window, params.scrollWidth, params.scrollHeight);
}

Ref<const CellStyle> getCellStyle(const StyleRef<Ref<const CellStyle>>& style, const StyleSheetRef& styleSheet) {
    // Returning a reference to the base, not a CellStyle by value, keeps the fields of the derived
    // kind, which a copy would slice off.
    return getStyle(style, styleSheet, {&StyleSheet::cell, "cell"}, "getCellStyle");
}

}  // namespace qb::QBStyle

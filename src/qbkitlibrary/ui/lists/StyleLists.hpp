#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/lists/QBScrollList.hpp"
#include "qbkitlibrary/ui/lists/ScrollView.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace qb {

/// What a caller adds to a table view's style; the options are those of `ScrollListParams`.
struct TableViewParams {
    StyleRef<TableViewStyle> style = 1;
    /// Where the focused item is centred. The list itself stays at the origin.
    double x = screenAtLoad<DefaultStyleSheet>().centerX;
    double y = screenAtLoad<DefaultStyleSheet>().centerY;
    int numItems = 0;
    ItemCallback itemCallback;
    int initialFocus = 1;
    bool disableFocus = false;
    bool disableLazy = false;
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;  ///< In place of the style's.
    std::function<Ref<DisplayObject>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    StyleSheetRef styleSheet;
};

struct ScrollViewParams {
    StyleRef<ScrollViewStyle> style = 1;
    double left = screenAtLoad<DefaultStyleSheet>().screenLeft;
    double top = screenAtLoad<DefaultStyleSheet>().screenTop;
    double width = screenAtLoad<DefaultStyleSheet>().screenWidth;
    double height = screenAtLoad<DefaultStyleSheet>().screenHeight;
    std::optional<double> scrollWidth, scrollHeight;
    StyleSheetRef styleSheet;
};

namespace QBStyle {

/// A scroll list with the direction, mask, gaps and borders of its style.
Ref<ScrollList> newTableView(const TableViewParams& params);
/// A scroll view with the options of its style.
Ref<ScrollView> newScrollView(const ScrollViewParams& params = {});
/// A style of the section `cell`, which its reader casts to the kind that it put there.
Ref<const CellStyle> getCellStyle(const StyleRef<Ref<const CellStyle>>& style, const StyleSheetRef& styleSheet = {});

}  // namespace QBStyle
}  // namespace qb

#pragma once

#include <functional>
#include <string>

#include "engine/display/Shapes.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb::old::widget {

class TableView;
struct TableRow;

/// What shows a row: a background and a line under it, to which the row's `onRender` adds the rest.
struct RowView : Group {
    Ref<Rect> background;
    Ref<Line> line;  ///< Null in a table without lines.
};

struct RowRenderEvent {
    TableView& parent;
    TableRow& row;
    RowView& view;  ///< The row's own, or the header that shows its category.
};

struct RowTouchEvent {
    enum class Phase { press, tap, release, swipeLeft, swipeRight };

    Phase phase;
    TableView& parent;
    TableRow& row;
};

struct RowOptions {
    std::string id;
    Ref<const Json> data;
    double height = 56;
    bool isCategory = false;  ///< The row heads a section, and stays at the top while the section scrolls.
    std::function<void(const RowTouchEvent&)> onEvent;
    std::function<void(const RowRenderEvent&)> onRender;
    Color rowColor;
    Color lineColor = Color::bytes(128, 128, 128);
    bool skipRender = false;  ///< The row waits for the next render pass.
};

struct TableRow : RowOptions {
    int index = 0;         ///< From 1; 0 once the row is deleted.
    double width = 0;      ///< The table's.
    double topOffset = 0;  ///< From the content's y.
    double top = 0;        ///< Where the row lay in the view at the last render pass.
    double bottom = 0;
    bool isRendered = false;  ///< The row lay in or near the view at the last render pass.
    Ref<RowView> view;        ///< Only while the row lies in or near the view.
    bool reRender = false;    ///< Has the view made anew at the next render pass.
    bool isTouched = false;
};

}  // namespace qb::old::widget

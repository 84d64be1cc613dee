/*
 * Lays out rows by number and offset, and gives display objects to those in or near the view.
 * Whatever changes `rows_` must call `updateRowData` before the next render pass, which places
 * each row at the content's y plus its `topOffset`. `renderVisibleRows` makes, moves and drops the
 * row views, and also picks the category whose copy is pinned in the fixed group. `headerRow_` and
 * `header_` hold that category and its view. Callbacks run in the middle of a pass and may change
 * the table, so rows are held by `Ref` and looked up by number.
 */
#include "qbkitlibrary/old/widget/TableView.hpp"

namespace qb::old::widget {

TableView::TableView(const TableViewOptions& options)
    : ScrollView(options.view),
      renderThresh_(options.renderThresh),
      maxVelocity_(options.maxVelocity),
      noLines_(options.noLines),
      isPicker_(options.isPicker) {
    id = options.view.id.value_or("widget_tableView");
    content().y = topPadding();
    updateRowData();
}

void TableView::insertRow(const RowOptions& options) {
    // Keeps the margin larger than the tallest row inserted: a row 120 high raises the default 100
    // to 130. Deleting the row does not lower it again.
    if (options.height >= renderThresh_) renderThresh_ = options.height + 10;
    // A reference into the vector, not to be used after rendering, since a render callback may
    // insert rows and move the elements.
    const auto& row = rows_.emplace_back(std::make_shared<TableRow>(TableRow{options}));
    row->width = viewSize().width;
    updateRowData();
    if (!options.skipRender) renderVisibleRows();
}

void TableView::deleteRow(int index) {
    if (const auto row = rowAt(index)) {
        discard(*row);
        std::erase(rows_, row);
    }
    updateRowData();
    renderVisibleRows();
}

// The pointer is compared because a deleted row has index 0, and a row of another table may share
// a number with one here. Neither deletes anything.
void TableView::deleteRow(const TableRow& row) { deleteRow(rowAt(row.index).get() == &row ? row.index : 0); }

void TableView::deleteAllRows() {
    // `rows_` is emptied before the views go, so the table holds no half-discarded rows.
    for (const auto& row : std::exchange(rows_, {})) discard(*row);
    updateRowData();
    renderCategory(nullptr);
}

Ref<TableRow> TableView::getRowAtCoordinate(double contentY) const {
    for (const auto& row : rows_) {
        if (!row->view) continue;
        const Bounds bounds = row->view->contentBounds();
        // Both bounds are exclusive, and a point in the gap between two rows finds none.
        if (contentY > bounds.yMin && contentY < bounds.yMax) return row;
    }
    return nullptr;
}

void TableView::scrollToY(double toY, Millis time) {
    if (toY <= 0 || isPicker_) return moveTo(toY, time, [this] { renderHeaderAtOwnY(); });
    print("WARNING: You must specify a y-value less than zero (negative) when using tableView:scrollToY().");
}

void TableView::scrollToIndex(int index, Millis time) {
    const auto row = rowAt(index);
    if (!row) return;
    // With rows 56 high and a gap of 1, the third row has an offset of 114, so without padding the
    // content goes to -114.
    const double toY = topPadding() - row->topOffset;
    if (time > 0ms) return moveTo(toY, time, [this] { renderHeaderAtOwnY(); });
    // The row is captured by `Ref`. If a render callback deletes it on the way, its index is 0 and
    // the header is left as it is.
    moveTo(toY, time, [this, row] { renderProperCategory(row); });
}

void TableView::stopRunning() {
    rowListener_.remove();
    ScrollView::stopRunning();
}

Ref<TableRow> TableView::rowAt(int index) const {
    return index >= 1 && index <= std::ssize(rows_) ? rows_[static_cast<std::size_t>(index - 1)] : nullptr;
}

void TableView::discard(TableRow& row) {
    // Marks the row as deleted for those who still hold it, such as a gesture under way;
    // `sendToRow` then sends it nothing.
    row.index = 0;
    dropView(row);
}

void TableView::dropView(TableRow& row) {
    row.isRendered = false;
    removeAndReset(row.view);
}

void TableView::updateRowData() {
    double offset = 0;
    int index = 0;
    for (const auto& row : rows_) {
        row->index = ++index;
        row->topOffset = offset;
        // The gap is counted after the last row too: three rows of 56 make a content 171 high.
        offset += row->height + rowGap;
    }
    setVirtualContentHeight(offset);
}

void TableView::moveTo(double toY, Millis time, std::function<void()> onArrival) {
    if (time > 0ms) {
        return moveContent({.y = toY,
                            .time = time,
                            .easing = Easing::outQuad,
                            .onUpdate = [this](double) { renderVisibleRows(); },
                            .onComplete = std::move(onArrival)});
    }
    // A tween still running would move the content away from the new place.
    cancelMove();
    content().y = toY;
    // With every view dropped, the pass below builds those it needs anew and calls `onRender` for
    // them.
    for (const auto& row : rows_) dropView(*row);
    renderVisibleRows();
    onArrival();
}

void TableView::renderVisibleRows() {
    Ref<TableRow> current, previousCategory;
    // By number, since a render callback may insert and delete rows.
    for (int index = 1; const auto row = rowAt(index); ++index) {
        // A render callback of the row before may have removed the table itself.
        if (isRemoved()) return;
        const double top = content().y + row->topOffset;
        if (row->isCategory) {
            // The next category pushes the header up as it nears the top. With a header 56 high
            // the reach is 53, so a category at 20 puts the header at -33.
            const double reach = header_ ? headerRow_->height - 3 : 0;
            if (header_ && row != headerRow_ && top >= 0 && top < reach) header_->y = top - reach;
            // Later rows overwrite earlier ones, which leaves the last category at or above the
            // top.
            if (top <= 0) {
                current = row;
            } else if (row == headerRow_) {
                // The header's own row has come back down: the category before it takes the header, if there is one.
                current = previousCategory;
                if (!current) renderCategory(nullptr);
            }
            previousCategory = row;
        }
        renderRow(*row, top);
        // The pinned header shows this row in its place.
        if (row == current && row->view) row->view->isVisible = false;
    }
    if (current) renderCategory(current);
}

void TableView::renderRow(TableRow& row, double top) {
    const double bottom = top + row.height;
    row.top = top;
    row.bottom = bottom;
    // With a margin of 100 and a view 480 high, a row loses its view once its bottom is at -100 or
    // above, or its top at 580 or below.
    if (bottom <= -renderThresh_ || top >= viewSize().height + renderThresh_) return dropView(row);
    row.isRendered = true;

    // The exchange stands first so that the flag is cleared even when there is no view.
    if (std::exchange(row.reRender, false) || !row.view) buildView(row, row.view, virtualGroup(), top);
    // `onRender` may have deleted the row, and its view with it.
    if (!row.view) return;
    row.view->y = top;
    row.view->isVisible = bottom >= 0 && top <= viewSize().height;
}

void TableView::renderHeaderAtOwnY() {
    // A render pass may jump over a whole section, and then leaves the header of the section below the top.
    renderProperCategory(getRowAtCoordinate(y));
}

void TableView::renderProperCategory(const Ref<TableRow>& row) {
    // Starts at the row itself, which may be a category. With a null row, or none above that is a
    // category, the present header stays.
    for (int above = row ? row->index : 0; above >= 1; --above) {
        if (rowAt(above)->isCategory) return renderCategory(rowAt(above));
    }
}

void TableView::lowerHeader() {
    if (header_) header_->y = 0;
}

void TableView::renderCategory(const Ref<TableRow>& category) {
    if (category == headerRow_) return;
    // Set before the view is built: a render pass started from `onRender` then finds the category
    // unchanged and does not build it again.
    headerRow_ = category;
    if (!category) return removeAndReset(header_);
    buildView(*category, header_, fixed(), 0);
}

// Fills the caller's slot, either a row's `view` or `header_`. The slot is set before `onRender`
// runs and may be null again afterwards, if the callback deleted the row.
void TableView::buildView(TableRow& row, Ref<RowView>& view, Group& layer, double top) {
    removeAndReset(view);
    view = layer.emplace<RowView>();
    view->y = top;
    view->background = view->emplace<Rect>(Bounds{0, 0, row.width, row.height});
    view->background->setFillColor(row.rowColor);
    if (!noLines_) {
        // Drawn at the row's lower edge, where the gap begins.
        view->line = view->emplace<Line>(std::vector<Point>{{0, row.height}, {row.width, row.height}});
        view->line->strokeColor = row.lineColor;
    }
    if (const auto onRender = row.onRender) onRender({*this, row, *view});
}

}  // namespace qb::old::widget

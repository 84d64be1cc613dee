#pragma once

#include <functional>

#include "qbkitlibrary/old/widget/ScrollView.hpp"
#include "qbkitlibrary/old/widget/TableRow.hpp"

namespace qb::old::widget {

struct TableViewOptions {
    ScrollViewOptions view;     ///< Its listener hears neither `press` nor `release`; the rows hear of those.
    double renderThresh = 100;  ///< How far beyond the view rows keep their views.
    double maxVelocity = 10;    ///< In points per millisecond.
    bool noLines = false;
    bool isPicker = false;  ///< A column of a picker wheel, which may also scroll to a positive y.
};

/// A vertical list whose rows have display objects only while they are in or near the view.
class TableView : public ScrollView {
public:
    explicit TableView(const TableViewOptions& options);

    /// Appends a row.
    void insertRow(const RowOptions& options);
    /// Deletes the row with that number, counted from 1, if there is one.
    void deleteRow(int index);
    void deleteRow(const TableRow& row);
    void deleteAllRows();

    const std::vector<Ref<TableRow>>& rows() const { return rows_; }
    /// The rendered row at a y in content coordinates, or null.
    Ref<TableRow> getRowAtCoordinate(double contentY) const;
    /// The view of the category that is pinned at the top, or null.
    RowView* header() const { return header_.get(); }
    double renderThresh() const { return renderThresh_; }
    double virtualContentHeight() const { return contentLength(); }
    double getContentPosition() const { return content().y; }

    /// Moves the content to that y, at once if the time is 0, and then shows the header of the row at the table view's
    /// own y. A positive y is refused with a warning, except by a picker's column.
    void scrollToY(double toY = 0, Millis time = 1500ms);
    /// Brings a row to the top padding, at once unless a time is given. A number of no row does nothing.
    void scrollToIndex(int index, Millis time = 0ms);

protected:
    static constexpr double rowGap = 1;

    void send(const ScrollEvent& event) override;
    void onBounceFrame() override { renderVisibleRows(); }
    void stopRunning() override;

private:
    /// What the touch on the table may still turn out to be.
    struct Gesture {
        Ref<TableRow> row;
        bool mayTap = false;  // Or become a press, if the finger rests.
        bool maySwipe = false;
    };

    Ref<TableRow> rowAt(int index) const;
    void discard(TableRow& row);
    void dropView(TableRow& row);
    void updateRowData();
    void moveTo(double toY, Millis time, std::function<void()> onArrival);
    void renderVisibleRows();
    void renderRow(TableRow& row, double top);
    /// Shows the header of the section that holds the row at the table view's own y.
    void renderHeaderAtOwnY();
    /// Shows the header of the row's section, if it lies in one.
    void renderProperCategory(const Ref<TableRow>& row);
    /// Puts a pushed-up header back at the top.
    void lowerHeader();
    void renderCategory(const Ref<TableRow>& category);
    void buildView(TableRow& row, Ref<RowView>& view, Group& layer, double top);

    void onPress(const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease();
    void onRowFrame();
    void sendToRow(const Ref<TableRow>& row, RowTouchEvent::Phase phase);
    void setScrolling(bool isScrolling);

    double renderThresh_, maxVelocity_;
    bool noLines_;
    bool isPicker_;
    std::vector<Ref<TableRow>> rows_;
    Ref<TableRow> headerRow_;
    Ref<RowView> header_;

    Gesture gesture_;
    Listener rowListener_;
    int skippedFrames_ = 0;
    bool isScrolling_ = false;
};

}  // namespace qb::old::widget

/*
 * Makes a table view behave as one column of a picker. Padding above and below the rows lets the
 * first and the last one reach the selection band. When scrolling ends, onRest moves the nearest
 * row into the band, and selection() reads whichever row lies under the band's middle.
 */
#include "qbkitlibrary/old/widget/PickerColumn.hpp"

#include <cmath>

#include "engine/display/Text.hpp"

namespace qb::old::widget {
namespace {

double bandHeightOf(const PickerWheelLook& look) { return look.selectionHeight.value_or(46); }

// With the default band (top 90, height 46) and an area 222 high, the bottom padding is 222 - 90 -
// 46 = 86 and renderThresh is 222 - 90 + 46 = 178.
TableViewOptions columnTableOptions(const PickerWheelLook& look, const Bounds& area) {
    const double bandTop = look.selectionTop.value_or(90);
    return {.view = {.left = area.xMin,
                     .top = area.yMin,
                     .width = area.width(),
                     .height = area.height(),
                     .friction = 0.88,
                     .bgColor = look.columnColor.value_or(Color{}),
                     .hideScrollBar = true,
                     .topPadding = bandTop,
                     .bottomPadding = area.height() - bandTop - bandHeightOf(look)},
            .renderThresh = area.height() - bandTop + bandHeightOf(look),
            .isPicker = true};
}

void addColumnText(RowView& view, const TextParams& params, Color color, TextAlign alignment) {
    constexpr double inset = 14;
    const auto text = view.emplace<Text>(params);
    text->setFillColor(color);
    text->anchorX = alignment == TextAlign::center ? 0.5 : alignment == TextAlign::right ? 1 : 0;
    // The anchor doubles as the interpolation factor: in a row 100 wide, left gives x = 14, centre
    // 50 and right 86.
    text->setPosition({std::lerp(inset, view.background->width() - inset, text->anchorX), view.background->y});
}

}  // namespace

PickerColumn::PickerColumn(const PickerColumnOptions& options, const PickerWheelLook& look, const Bounds& area)
    : TableView(columnTableOptions(look, area)), values_(options.rows), rowHeight_(bandHeightOf(look)) {
    const Color color = look.columnColor.value_or(Color{});
    const Color fontColor = look.fontColor.value_or(Color::gray(0));
    for (const std::string& value : values_) {
        const TextParams text{.text = value, .font = look.font.value_or(""), .fontSize = look.fontSize.value_or(22)};
        // Captures copies, so it stays valid after the constructor's locals are gone.
        const auto render = [text, fontColor, alignment = options.alignment](const RowRenderEvent& event) {
            addColumnText(event.view, text, fontColor, alignment);
        };
        insertRow(
            {.height = rowHeight_, .onRender = render, .rowColor = color, .lineColor = color, .skipRender = true});
    }
    // Indices start at 1: with three rows, 0 becomes 1 and 9 becomes 3. An empty column passes 0,
    // a case in which std::clamp would get crossed bounds.
    scrollToIndex(std::min(std::max(options.startIndex, 1), static_cast<int>(values_.size())));
}

std::optional<PickerValue> PickerColumn::selection() const {
    const auto row = getRowAtCoordinate(localToContent({0, topPadding() + rowHeight_ / 2}).y);
    if (!row) return std::nullopt;
    // Row indices start at 1, the vector's at 0.
    return PickerValue{values_.at(static_cast<std::size_t>(row->index - 1)), row->index};
}

void PickerColumn::onRest() {
    // The nearest row, so that a column whose band falls in the gap between two rows lands too.
    const auto nearest = static_cast<int>(std::lround((topPadding() - content().y) / (rowHeight_ + rowGap))) + 1;
    // If a row and its gap took 46, a top padding of 90 and a content y of -2 would give 92 / 46 +
    // 1, so row 3.
    scrollToIndex(std::min(std::max(nearest, 1), static_cast<int>(rows().size())), 400ms);
}

}  // namespace qb::old::widget

/*
 * Assembles a picker from back to front: background, columns, separators, overlay. The columns
 * share one group, so that a single mask can clip them all, and each is also adopted as a part of
 * the wheel. Reading the wheel asks every column in turn, and stopping it takes the columns down
 * again.
 */
#include "qbkitlibrary/old/widget/PickerWheel.hpp"

#include "engine/display/Mask.hpp"

namespace qb::old::widget {

PickerWheel::PickerWheel(const PickerWheelOptions& options) : Widget(options.id, {options.left, options.top}) {
    const PickerWheelLook& look = options.look;
    const Bounds whole{0, 0, look.bgWidth.value_or(contentSize.width), look.height.value_or(222)};
    if (look.bgImage) addBackground(look, whole.size());
    // The columns are centred in the wheel: a width of 296 in a wheel 320 wide runs from x = 12 to
    // 308.
    addColumns(options, Bounds::around(whole.center(), {look.width.value_or(296), whole.height()}));
    if (look.overlayImage) {
        addImage(*this, *look.overlayImage, sizeOf(look.overlayWidth, look.overlayHeight))->setPosition(whole.center());
    }
}

// The result has one place per column, in column order, so an empty place still keeps the indices
// aligned.
std::vector<std::optional<PickerValue>> PickerWheel::getValues() const {
    std::vector<std::optional<PickerValue>> values;
    for (const auto& column : columns_) values.push_back(column->selection());
    return values;
}

// Both vectors hold references to the same columns, so both are cleared; getValues() then returns
// an empty list.
void PickerWheel::stopRunning() {
    if (columnGroup_) columnGroup_->mask = nullptr;
    for (auto column = parts_.rbegin(); column != parts_.rend(); ++column) removePart(**column);
    parts_.clear();
    columns_.clear();
}

void PickerWheel::addBackground(const PickerWheelLook& look, Size size) {
    const Size stretched{size.width, look.bgImageHeight.value_or(size.height)};
    const auto background = addImage(*this, *look.bgImage, stretched, look.baseDir);
    place(*background, ReferencePoint::topLeft, {});
    swallowTouches(*background);
}

void PickerWheel::addColumns(const PickerWheelOptions& options, const Bounds& area) {
    const auto group = columnGroup_ = emplace<Group>();
    // Counts all columns, even those with a width of their own. For three columns in 300, the
    // first 60 wide, the second gets 100 and the last the remaining 140.
    const double share = area.width() / static_cast<double>(options.columns.size());
    double left = area.xMin;
    for (const PickerColumnOptions& description : options.columns) {
        // Compares addresses, so a column with the same contents as the last is not taken for it.
        const bool isLast = &description == &options.columns.back();
        const double right = isLast ? area.xMax : left + description.width.value_or(share);
        const auto column = group->emplace<PickerColumn>(description, options.look, Bounds{left, 0, right, area.yMax});
        adoptPart(*column);
        parts_.push_back(column);
        columns_.push_back(column);
        column->id = "pickerColumn_" + std::to_string(columns_.size());
        // Separators are added to the wheel and not to the group, so the columns' mask does not
        // cut them.
        if (options.look.separator && !isLast) addSeparator(options.look, right, area.height());
        left = right;
    }

    if (!options.look.maskFile) return;
    group->mask = newMask(*options.look.maskFile);
    group->maskX = area.center().x;
    group->maskY = area.center().y;
    group->isHitTestMasked = false;
}

void PickerWheel::addSeparator(const PickerWheelLook& look, double left, double wheelHeight) {
    const auto separator = addImage(*this, *look.separator, sizeOf(look.separatorWidth, wheelHeight), look.baseDir);
    separator->setHeight(wheelHeight);
    place(*separator, ReferencePoint::topLeft, {left, 0});
}

}  // namespace qb::old::widget

#pragma once

#include "qbkitlibrary/old/widget/PickerColumn.hpp"

namespace qb::old::widget {

struct PickerWheelOptions {
    std::string style;
    std::string id = "widget_pickerWheel";
    double left = 0;
    double top = 0;
    PickerWheelLook look;
    std::vector<PickerColumnOptions> columns{{.rows = {"One", "Two", "Three", "Four", "Five"}}};
};

/// Columns of texts that are spun under one selection band. Its position is its top-left corner.
class PickerWheel : public Widget {
public:
    explicit PickerWheel(const PickerWheelOptions& options);

    /// What each column has in the band; a place is empty while no row lies there.
    std::vector<std::optional<PickerValue>> getValues() const;
    const std::vector<Ref<const PickerColumn>>& columns() const { return columns_; }

private:
    /// Takes the mask off the columns, and removes each column through its own removal, the last first.
    void stopRunning() override;
    void addBackground(const PickerWheelLook& look, Size size);
    void addColumns(const PickerWheelOptions& options, const Bounds& area);
    void addSeparator(const PickerWheelLook& look, double left, double wheelHeight);

    std::vector<Ref<const PickerColumn>> columns_;
    std::vector<Ref<PickerColumn>> parts_;
    Ref<Group> columnGroup_;
};

}  // namespace qb::old::widget

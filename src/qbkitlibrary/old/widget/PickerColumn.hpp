#pragma once

#include "engine/display/TextAlign.hpp"
#include "qbkitlibrary/old/widget/TableView.hpp"
#include "qbkitlibrary/old/widget/Theme.hpp"

namespace qb::old::widget {

struct PickerColumnOptions {
    std::vector<std::string> rows;
    TextAlign alignment = TextAlign::left;
    std::optional<double> width;  ///< By default an equal share. The last column always takes what is left.
    int startIndex = 1;
};

struct PickerValue {
    std::string value;
    int index = 0;

    bool operator==(const PickerValue&) const = default;
};

/// One column of a picker wheel: a table that lands with a row in the selection band.
class PickerColumn : public TableView {
public:
    /// `area` is where the column lies in its parent.
    PickerColumn(const PickerColumnOptions& options, const PickerWheelLook& look, const Bounds& area);

    /// The row under the middle of the band, if one lies there.
    std::optional<PickerValue> selection() const;

private:
    void onRest() override;
    bool isShortList() const override { return rows().size() <= 2; }

    std::vector<std::string> values_;
    double rowHeight_;
};

}  // namespace qb::old::widget

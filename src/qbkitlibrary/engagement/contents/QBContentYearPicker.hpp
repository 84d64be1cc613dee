#pragma once

#include "qbkitlibrary/engagement/contents/BoxedContent.hpp"
#include "qbkitlibrary/engagement/contents/YearWheel.hpp"

namespace qb {

class Label;

struct YearPickerParams {
    int targetAge = 15;                       ///< Where the wheel's placeholder stands.
    std::function<void(int year)> onConfirm;  ///< Called before the picker closes.
    QBContentYearPickerStylesheet stylesheet;
};

/// Asks for a year of birth. Only a year closes it: the back key asks whether to leave the application.
class QBContentYearPicker : public BoxedContent {
public:
    explicit QBContentYearPicker(QBContentStack& contentStack, const YearPickerParams& params = {});

    YearWheel& yearPicker() const { return *yearPicker_; }
    /// The caller may change its text.
    Label& subTitle() const { return *subTitle_; }

private:
    void addBackKeyHandler() override;
    void removeBackKeyHandler() override;

    void addWheel(const QBContentYearPickerStylesheet& stylesheet, int targetAge);
    void confirm();

    std::function<void(int)> onConfirm_;
    Ref<YearWheel> yearPicker_;
    Ref<Label> subTitle_;
};

}  // namespace qb

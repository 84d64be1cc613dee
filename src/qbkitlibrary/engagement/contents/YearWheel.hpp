#pragma once

#include "qbkitlibrary/engagement/contents/QBContentYearPickerStylesheet.hpp"
#include "qbkitlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"
#include "qbkitlibrary/widgets/scrollpages/ScrollPages.hpp"

namespace qb {

/// The last hundred years and this one on a wheel, which stands on a placeholder at first, so as to suggest none.
class YearWheel : public Group {
public:
    using Scroll = ScrollPages<LineMosaicSnapScroll>;

    /// The placeholder stands just before the year of birth of a player of `targetAge`, from 0 to 100.
    YearWheel(const QBContentYearPickerStylesheet& stylesheet, int targetAge);

    /// The focused year; nothing for the placeholder.
    std::optional<int> getYear() const;
    /// Turns the wheel by that many entries, towards the later years.
    void turn(int steps);

    /// The game object that turns; it is the owner's to start.
    Scroll& ageScroll() const { return *ageScroll_; }

private:
    void addWindow(const QBContentYearPickerStylesheet& stylesheet, int focusedIndex);

    std::vector<std::optional<int>> years_;
    Ref<Scroll> ageScroll_;
};

}  // namespace qb

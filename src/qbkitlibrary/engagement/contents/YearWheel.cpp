/*
 * Builds a wheel of years in ascending order, with one placeholder entry among them, and
 * translates between the wheel's entries and years. The constructor fills `years_` first, then
 * creates the scroll in its masked window, then gives it one page builder for each entry in the
 * same order. That shared order is what lets `getYear` turn a focused index back into a year, so
 * `years_` and the scroll's model must stay in step.
 */
#include "qbkitlibrary/engagement/contents/YearWheel.hpp"

#include <nlohmann/json.hpp>

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/engagement/LocalTimeRecord.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

constexpr int greatestAge = 100;
constexpr Size yearCellSize{80, 24};

// The lambda holds its own copies of label, style and offset, so building a cell later does not
// depend on the style sheet passed here.
Ref<PageBuilder> newYearBuilder(std::optional<int> year, const QBContentYearPickerStylesheet& stylesheet) {
    const auto build = [label = year ? std::to_string(*year) : "----", style = stylesheet.text.Years,
                        offset = stylesheet.scrollPicker.cellTextOffset](const PageBuilder&) {
        auto cell = newGroup();
        cell->add(QBStyle::newText({.style = style, .label = label}))->setPosition(offset);
        return cell;
    };
    return std::make_shared<PageBuilder>(PageBuilder{yearCellSize, build});
}

}  // namespace

YearWheel::YearWheel(const QBContentYearPickerStylesheet& stylesheet, int targetAge) {
    const int thisYear = localTimeRecord(wallNow())["year"];
    for (int age = greatestAge; age >= 0; --age) years_.emplace_back(thisYear - age);
    // Example: in 2024 with a target age of 30, 100 - 30 = 70 years, 1924 to 1993, come before the
    // placeholder, and 1994 follows it. The clamp keeps the insertion point within the list.
    const int yearsBefore = greatestAge - std::clamp(targetAge, 0, greatestAge);
    years_.insert(years_.begin() + yearsBefore, std::nullopt);
    // The scroll counts its entries from 1, `years_` from 0.
    const int placeholderIndex = yearsBefore + 1;

    insert(QBStyle::newImage({stylesheet.imageSheet, stylesheet.scrollPicker.background}));
    addWindow(stylesheet, placeholderIndex);
    insert(QBStyle::newImage({stylesheet.imageSheet, stylesheet.scrollPicker.top}));

    for (const auto& year : years_) ageScroll_->model().insertBuilder(newYearBuilder(year, stylesheet));
    auto& controller = ageScroll_->controller();
    // The placeholder's position is asked for only now, when the model holds its builder.
    controller.setScrollPosition(controller.getPositionOfBuilderInModel(placeholderIndex).scrollCoord);
}

// An index outside the entries makes `at` throw.
std::optional<int> YearWheel::getYear() const { return years_.at(ageScroll_->controller().getFocusedIndex() - 1); }

// The placeholder counts as an entry: in the example above, one step from it (71) reaches 1994
// (72).
void YearWheel::turn(int steps) {
    ageScroll_->controller().focusOnItem(ageScroll_->controller().getFocusedIndex() + steps);
}

void YearWheel::addWindow(const QBContentYearPickerStylesheet& stylesheet, int focusedIndex) {
    const auto& wheel = stylesheet.scrollPicker;
    const auto window = emplace<Group>();
    window->mask = newMask(wheel.mask);
    window->maskScaleX = window->maskScaleY = 0.25;
    ageScroll_ = window->emplace<Scroll>(Scroll::Config{
        .modelConfig = {.scrollableCoord = Axis::vertical,
                        .maxLimitedSize = wheel.maxLimitedSize,
                        .maxScrollableSize = wheel.maxScrollableSize,
                        .minScrollableSize = wheel.minScrollableSize},
        .controllerConfig = {
            .scrollSize = wheel.scrollSize, .focusedIndex = focusedIndex, .touchAreaOffset = wheel.touchAreaOffset}});
    // Half a cell to the left: 80 / 2 = 40.
    ageScroll_->x = -yearCellSize.width / 2;
}

}  // namespace qb

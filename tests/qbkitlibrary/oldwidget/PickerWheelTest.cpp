/*
 * Checks when the old picker wheel can be made, which rows it reports and where a dragged column
 * comes to rest. Reported row numbers count from 1, while the columns() container counts from 0.
 */
#include "OldWidgetTest.hpp"

namespace qb::old::widget {

TEST_F(OldWidgetTest, APickerNeedsAThemeThatKnowsIt) {
    EXPECT_EQ(widgets().newPickerWheel(), nullptr);
    EXPECT_TRUE(printed("requires a visual theme"));
    useTheme({});
    EXPECT_EQ(widgets().newPickerWheel(), nullptr);
    EXPECT_TRUE(printed("does not support the pickerWheel widget"));
}

TEST_F(OldWidgetTest, APickerReadsItsBandInAMovedParent) {
    useTheme({.pickerWheel = ThemeEntry<PickerWheelLook>{}});
    const std::vector<std::string> rows{"a", "b", "c", "d"};
    // A startIndex of 0 still selects the first row, 3 selects "c", and a column without rows
    // reports nullopt.
    const auto picker = widgets().newPickerWheel({.columns = {{.rows = rows, .width = 100, .startIndex = 0},
                                                              {.rows = rows, .width = 50, .startIndex = 3},
                                                              {.rows = {}, .width = 10}}});
    // The last column does not keep its width of 10: it shows 146, which with 100 and 50 makes
    // 296.
    EXPECT_EQ(picker->columns()[2]->viewSize().width, 146);

    const auto parent = newGroup();
    parent->insert(picker);
    parent->y = 150;
    parent->setScale(0.5);
    EXPECT_THAT(picker->getValues(), ElementsAre(PickerValue{"a", 1}, PickerValue{"c", 3}, std::nullopt));
}

TEST_F(OldWidgetTest, AColumnLandsOnTheRowUnderTheBand) {
    struct Case {
        std::size_t rows;
        double pull;
        int expected;
    };
    useTheme({.pickerWheel = ThemeEntry<PickerWheelLook>{}});
    // A pull of 23 leaves the middle of the band on the very edge of the first row.
    for (const auto [rows, pull, expected] :
         {Case{5, 60, 2}, {5, 80, 3}, {5, 23, 1}, {5, -90, 1}, {2, 150, 2}, {3, 190, 3}}) {
        SCOPED_TRACE(pull);
        // The inner braces make a vector of that many equal strings, so only the row number tells
        // the rows apart.
        const auto picker = widgets().newPickerWheel({.top = 100, .columns = {{.rows = {rows, "row"}}}});
        touchDown({100, 300});
        touchMove({100, 300 - pull});
        advance(200ms);
        touchUp({100, 300 - pull});
        advance(1s);
        EXPECT_THAT(picker->getValues(), ElementsAre(PickerValue{"row", expected}));
        // Rows stand 47 apart with the first at 90. A pull of 60 is 1.28 rows and lands on row 2,
        // at 43; 80 is 1.70 rows and lands on row 3, at -4.
        EXPECT_EQ(picker->columns()[0]->getContentPosition(), 90 - 47 * (expected - 1));
        // The next picker stands at the same place, so this one must go first or it could take the
        // touches.
        picker->removeSelf();
    }
}

}  // namespace qb::old::widget

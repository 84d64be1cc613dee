/*
 * Checks the old table view: which rows get views, how a category header is pinned and pushed, and
 * how touches become row events, swipes or scrolls. The fixture's fill() builds the table and
 * hooks up recorders, then tests scroll or touch and compare the records. Default rows are 56 high
 * and stand 57 apart, so row n starts at 57 * (n - 1); most expected positions follow from that.
 * Row numbers count from 1, while rows() counts from 0.
 */
#include "OldWidgetTest.hpp"

namespace qb::old::widget {

// Owns the current table and the records that its callbacks write through the captured fixture.
class OldTableViewTest : public OldWidgetTest {
protected:
    using Phase = RowTouchEvent::Phase;
    using Type = ScrollEvent::Type;

    // A categoryEvery of 5 makes rows 1, 6, 11 and so on categories, and 0 makes none. A second
    // call replaces the table reference but does not remove the earlier table from the stage.
    void fill(int count, TableViewOptions given = {}, int categoryEvery = 0) {
        given.view.listener = [this](const ScrollEvent& event) {
            if (event.type != Type::moved) scrolls.push_back(event.type);
        };
        table = widgets().newTableView(given);
        for (int i = 0; i < count; ++i) {
            table->insertRow(
                {.isCategory = categoryEvery > 0 && i % categoryEvery == 0,
                 .onEvent = [this](const RowTouchEvent& event) { phases.push_back(event.phase); },
                 .onRender = [this](const RowRenderEvent& event) { rendered[&event.view] = event.row.index; }});
        }
    }
    auto viewCount() const {
        return std::ranges::count_if(table->rows(), [](const auto& row) { return row->view != nullptr; });
    }
    void TearDown() override {
        // Members outlive TearDown, so without this the fixture would hold the table past the base
        // class's cleanup.
        table = nullptr;
        OldWidgetTest::TearDown();
    }

    Ref<TableView> table;
    std::vector<Phase> phases;
    std::vector<Type> scrolls;
    // Tells which row was last rendered into a view, and so which category the header shows. A
    // view that was never rendered reads as 0, which is no row's number.
    std::map<const RowView*, int> rendered;
};

TEST_F(OldTableViewTest, OnlyRowsNearTheViewHaveViews) {
    fill(100);
    EXPECT_EQ(table->virtualContentHeight(), 5700);
    EXPECT_EQ(viewCount(), 11);
    const TableRow& lastNear = *table->rows()[10];
    EXPECT_TRUE(lastNear.isRendered);
    EXPECT_FALSE(table->rows()[11]->isRendered);
    EXPECT_EQ((Bounds{0, lastNear.top, lastNear.width, lastNear.bottom}), (Bounds{0, 570, 320, 626}));

    table->scrollToY(-2850, 200ms);
    advance(300ms);
    // 2850 / 57 is 50 rows, so row 51 stands at the top. There are now near rows above the view
    // too, hence 13 views instead of 11.
    EXPECT_EQ(table->getRowAtCoordinate(10)->index, 51);
    EXPECT_EQ(viewCount(), 13);

    table->scrollToY(50);
    EXPECT_TRUE(printed("You must specify a y-value less than zero"));
    table->insertRow({.height = 120});
    // The tall row widens the margin in which rows are rendered: 120 gives 130.
    EXPECT_EQ(table->renderThresh(), 130);
}

TEST_F(OldTableViewTest, ATimedScrollReachesARowWithinThePadding) {
    fill(30, {.view = {.topPadding = 20}});
    table->scrollToIndex(10);
    EXPECT_EQ(table->rows()[9]->view->y, 20);
    table->scrollToIndex(1, 100ms);
    advance(200ms);
    EXPECT_EQ(table->rows()[0]->view->y, 20);
}

TEST_F(OldTableViewTest, ACategoryIsPinnedUntilTheNextPushesItUp) {
    fill(30, {}, 5);
    table->scrollToY(-265, 0ms);
    EXPECT_EQ(rendered[table->header()], 1);
    // Row 6 starts at 285, so it now stands at 20 and pushes the pinned header up to -33.
    EXPECT_EQ(table->header()->y, 20 - 53);

    table->scrollToY(-300, 0ms);
    EXPECT_EQ(rendered[table->header()], 6);
    EXPECT_EQ(table->header()->y, 0);
    // The header stands in for row 6, whose own view is hidden meanwhile.
    EXPECT_FALSE(table->rows()[5]->view->isVisible);

    table->scrollToY(0, 0ms);
    touchDown({100, 100});
    touchMove({100, 120});
    touchMove({100, 140});
    // Pulled beyond the top, the table has no pinned header at all.
    EXPECT_EQ(table->header(), nullptr);
}

TEST_F(OldTableViewTest, ARenderPassPushesTheHeaderThatItFindsAndAColumnMayScrollDown) {
    fill(30, {}, 5);
    table->scrollToY(-560, 0ms);
    EXPECT_EQ(rendered[table->header()], 6);
    EXPECT_EQ(table->header()->y, 0);
    table->scrollToY(-560, 0ms);
    // Row 11 stands at 570 - 560 = 10. The first pass only put up the header of row 6; the second,
    // at the same position, finds it there and pushes it.
    EXPECT_EQ(table->header()->y, 10 - 53);

    const auto column = widgets().newTableView({.isPicker = true});
    column->scrollToY(50, 0ms);
    EXPECT_EQ(column->getContentPosition(), 50);
}

TEST_F(OldTableViewTest, APushedUpHeaderStaysUpUnderTheFingerUntilItLifts) {
    fill(30, {}, 5);
    table->scrollToY(-265, 0ms);
    ASSERT_EQ(table->header()->y, 20 - 53);
    touchDown({100, 300});
    touchMove({100, 312});
    touchMove({100, 340});
    // Row 6 went from 20 to 60 and leaves the header room, yet the header returns to 0 only when
    // the finger lifts.
    EXPECT_EQ(table->rows()[5]->view->y, 60);
    EXPECT_EQ(rendered[table->header()], 1);
    EXPECT_EQ(table->header()->y, 20 - 53);
    touchUp({100, 340});
    EXPECT_EQ(table->header()->y, 0);
}

TEST_F(OldTableViewTest, AScrollThatJumpsOverACategoryEndsWithTheHeaderOfTheRowAtTheTop) {
    for (const Millis time : {0ms, 10ms}) {
        SCOPED_TRACE(time.count());
        fill(30, {}, 5);
        table->scrollToY(-600, 0ms);
        ASSERT_EQ(rendered[table->header()], 11);
        // The way back passes row 6 in one jump, so the header must come from the row now at the
        // top and not from a category crossed on the way.
        table->scrollToY(-100, time);
        advance(100ms);
        EXPECT_EQ(rendered[table->header()], 1);
        EXPECT_FALSE(table->rows()[0]->view->isVisible);
        EXPECT_TRUE(table->rows()[5]->view->isVisible);
        table->removeSelf();
    }
}

TEST_F(OldTableViewTest, DeletedRowsLeaveNothingBehind) {
    fill(20, {}, 5);
    // The row deletes itself while its own event is being delivered. Row 2 covers 57 to 113, so
    // the tap at 80 reaches it.
    table->rows()[1]->onEvent = [](const RowTouchEvent& event) { event.parent.deleteRow(event.row); };
    const auto third = table->rows()[2];
    tap(Point{100, 80});
    EXPECT_EQ(table->getRowAtCoordinate(80), third);
    EXPECT_EQ(third->index, 2);

    table->deleteAllRows();
    EXPECT_EQ(table->header(), nullptr);
    drag({100, 400}, {100, 100});
    advance(2s);
    EXPECT_EQ(table->getContentPosition(), 0);
}

TEST_F(OldTableViewTest, TouchesBecomeRowEvents) {
    struct Case {
        Millis rest;
        // Offsets from the start of the touch, not from one another.
        std::vector<Point> moves;
        std::vector<Phase> expected;
    };
    // A short touch within 3 is a tap, but not at 4. Resting 200ms gives a press, which gets its
    // release at 8 but not at 12, where a scroll has begun. Going 13 sideways is a swipe, reported
    // once; after 11 vertically a sideways move no longer counts.
    const Case cases[] = {
        {0ms, {{0, -3}}, {Phase::tap}},
        {200ms, {{0, -8}}, {Phase::press, Phase::release}},
        {200ms, {{0, -12}, {0, -14}}, {Phase::press}},
        {0ms, {{0, -4}}, {}},
        {0ms, {{13, 0}, {40, 0}}, {Phase::swipeRight}},
        {200ms, {{-13, 0}}, {Phase::press, Phase::swipeLeft}},
        {0ms, {{0, -11}, {40, -11}}, {}},
    };
    fill(30);
    for (const auto& [rest, moves, expected] : cases) {
        SCOPED_TRACE(testing::Message() << moves.back().x << ", " << moves.back().y);
        const Point start{100, 200};
        table->scrollToY(0, 0ms);
        touchDown(start);
        advance(rest);
        for (const Point move : moves) touchMove(start + move);
        touchUp(start + moves.back());
        advance(2s);
        // The exchange also empties the record for the next case.
        EXPECT_EQ(std::exchange(phases, {}), expected);
        EXPECT_THAT(std::exchange(scrolls, {}), ElementsAre(Type::beganScroll, Type::endedScroll));
    }
}

TEST_F(OldTableViewTest, AFlingIsCappedAndEndsOnRenderedRows) {
    fill(40);
    drag({100, 470}, {100, 10}, 2);
    // The lower bound shows that the fling comes close to its cap of 10, so the cap is really put
    // to the test.
    EXPECT_LE(std::abs(table->velocity()), 10);
    EXPECT_GT(std::abs(table->velocity()), 8);
    advance(3s);
    EXPECT_THAT(scrolls, ElementsAre(Type::beganScroll, Type::movingToBottomLimit, Type::endedScroll));
    // The last row ends exactly at the bottom of the view, 480.
    EXPECT_EQ(table->rows().back()->view->y, 480 - 57);
}

}  // namespace qb::old::widget

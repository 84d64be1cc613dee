/*
 * Exercises ScrollList by touching, dragging and editing lists and then measuring where their
 * items end up. The fixture opens a list around the middle point with squares of 100 and gaps of
 * 10, so neighbours lie 110 apart and many expected numbers follow from that step. Items write
 * their focus and tap events to a shared log; opening a list already logs its first focus, so a
 * test that cares about later events empties the log beforehand. Snaps, glides and animated edits
 * finish after the call that starts them, which is why tests advance the time before they measure.
 * The last two tests reach a table view and a scroll view through QBStyle.
 */
#include "UiTest.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"

namespace qb {
namespace {

constexpr Point middle{160, 240};

class ScrollListTest : public UiTest {
protected:
    /// A square of 100 that notes its focus and its taps.
    Ref<DisplayObject> newItem() {
        // Counts constructions, which is how the tests of lazy lists learn how many items were
        // asked for.
        ++built;
        const auto item = newRect({}, {100, 100});
        item->addEventListener<FocusEvent>(*this, [this](const FocusEvent& event) {
            log.push_back((event.phase == FocusEvent::Phase::got ? "got " : "lost ") + std::to_string(event.index));
        });
        item->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            // The index is looked up when the tap comes and not when the item is made, so it stays
            // right after edits have renumbered the items.
            if (event.isOver()) log.push_back("tap " + std::to_string(*list->indexOf(*event.target)));
        });
        return item;
    }

    // Replaces any earlier list and sets the count back to zero, so one test can open several
    // lists in turn. The centre and both gaps are overwritten whatever the caller passed; an
    // itemCallback of the caller's own is kept.
    void open(Axis axis, ScrollListParams params) {
        removeAndReset(list);
        built = 0;
        if (!params.itemCallback) params.itemCallback = [this](int) { return newItem(); };
        params.centerX = middle.x;
        params.centerY = middle.y;
        params.xOffset = params.yOffset = 10;
        list = make<ScrollList>(axis, params);
    }

    // Here numItems counts sections, so three sections of two give six items. Each header is kept
    // in the order in which it was built. As headers is emptied only in TearDown, a second call
    // within one test would append to the old ones and headers[1] would still mean a header of the
    // first list.
    void openSections() {
        open(Axis::horizontal, {.numItems = 3,
                                .disableLazy = true,
                                .sectionHeaderCallback =
                                    [this](int) {
                                        return headers.emplace_back(newRect({}, {20, 20}));
                                    },
                                .sectionSizeCallback = [](int) { return 2; },
                                .headerPreviousOffSet = 3,
                                .headerNextOffSet = 5});
    }

    /// Each item's index, and its place along a horizontal list.
    std::vector<std::pair<int, double>> layout() const {
        std::vector<std::pair<int, double>> items;
        for (const auto& item : list->getItems()) items.emplace_back(*list->indexOf(*item), item->x);
        return items;
    }
    Bounds extent() const { return list->itemsGroup().contentBounds(); }

    // The fixture's own references go first, so that it holds no list or header while the base
    // class tears down.
    void TearDown() override {
        list.reset();
        headers.clear();
        UiTest::TearDown();
    }

    Ref<ScrollList> list;
    std::vector<Ref<Rect>> headers;
    int built = 0;
};

using Layout = std::vector<std::pair<int, double>>;

TEST_F(ScrollListTest, ItemsLieAGapApartWithTheInitialOneFocusedAndCentred) {
    open(Axis::horizontal, {.numItems = 3});
    // These places are relative to the list's group: 10 of gap and half of 100 give 60, and each
    // further item adds 110. On the screen the focused item is centred on 160 and so runs from 110
    // to 210.
    EXPECT_EQ(layout(), (Layout{{1, 60}, {2, 170}, {3, 280}}));
    EXPECT_THAT(list->getFocusedItem(), covers(110, 190, 210, 290));
    list->focusOnItem(1);
    list->focusOnItem(3);
    // Focusing item 1 again logs nothing, as it had the focus from the start.
    EXPECT_THAT(log, ElementsAre("got 1", "lost 1", "got 3"));
    EXPECT_THAT([&] { list->focusOnItem(4); }, failsWith(" Index out of bounds"));
    EXPECT_THAT([] { QBScrollList::newVerticalScrollList({.numItems = 1}); }, failsWith("missing input arguments!"));
    EXPECT_THAT([&] { open(Axis::vertical, {}); }, failsWith(" Index out of bounds"));
}

TEST_F(ScrollListTest, AHugeListBuildsNoMoreItemsThanASmallOne) {
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        open(axis, {.numItems = 100, .initialFocus = 50});
        const int few = built;
        open(axis, {.numItems = 100'000, .initialFocus = 50'000});
        // Equal counts for 100 and 100,000 items show that the work depends on the room to fill
        // and not on the length of the list.
        EXPECT_EQ(built, few);
        EXPECT_LT(built, 15);
        // A negative near edge means that items before the focused one were built too, not just
        // those after it.
        EXPECT_LT(nearEdge(axis, extent()), 0);
    }
}

TEST_F(ScrollListTest, FocusingAFarItemBuildsOnUntilTheScreenIsFull) {
    open(Axis::horizontal, {.numItems = 100, .initialFocus = 60});
    for (const int index : {80, 30}) {
        list->focusOnItem(index);
        EXPECT_EQ(list->getFocusedIndex(), index);
        EXPECT_THAT(list->getFocusedItem(), covers(110, 190, 210, 290));
        // The limits lie 260 to either side of the middle at 160, so the items must reach well
        // past it in both directions after each jump.
        EXPECT_TRUE(extent().xMin <= -100 && extent().xMax >= 420);
    }
    // The jumps go from 60 to 80 and back to 30, yet at least 41 of the 100 items are never built.
    EXPECT_LT(built, 60);
}

TEST_F(ScrollListTest, ATouchIsATapUpToTenPointsAndThenADrag) {
    open(Axis::horizontal, {.numItems = 3});
    takeLog();
    // The finger moves 10 along the list and 40 across it. Only the movement along the axis counts
    // towards a drag, so this is still a tap, on the item that runs from 220 to 320.
    drag({265, 240}, {275, 200});
    EXPECT_THAT(takeLog(), ElementsAre("tap 2"));
    EXPECT_EQ(extent().xMin, 110);

    touchDown(middle);
    touchMove(middle - Point{11, 30});
    // One point more makes it a drag. The group then moves by the full 11, from 110 to 99, not
    // just by the excess over 10, while the 30 across the axis leave y at 190.
    EXPECT_EQ(extent().at({0, 0}), (Point{99, 190}));
    EXPECT_THAT(log, ElementsAre("lost 1"));
}

TEST_F(ScrollListTest, ASecondFingerDoesNotDisturbADrag) {
    open(Axis::horizontal, {.numItems = 3});
    takeLog();
    touchDown(middle);
    touchMove(middle - Point{40, 0});
    touchDown(middle, 1);
    touchUp(middle, 1);
    touchMove(middle - Point{90, 0});
    // After 90 points item 2 is centred at 270 - 90 = 180 and item 1 at 70, so item 2 is the
    // closer one to 160 and takes the focus.
    touchUp(middle - Point{90, 0});
    advance(200ms);
    EXPECT_THAT(log, ElementsAre("lost 1", "got 2"));
    EXPECT_THAT(list->getFocusedItem(), covers(110, 190, 210, 290));
}

TEST_F(ScrollListTest, AFlickTurnsOnePageAndASlowDragSnapsToTheClosestAlongEitherAxis) {
    struct Case {
        int from;
        double distance;
        int ticks;
        int to;
    };
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        // Five ticks make a flick and forty a slow drag. A flick at either end stays on the end
        // item. A slow 30 is less than half the step of 110 and falls back, while 55 is exactly
        // half and goes on to the next. The fast 120 has already brought item 3 within 10 of the
        // middle, and must not turn a further page to 4.
        for (const Case& each : std::vector<Case>{{2, -30, 5, 3},
                                                  {2, 30, 5, 1},
                                                  {1, 30, 5, 1},
                                                  {4, -30, 5, 4},
                                                  {2, -30, 40, 2},
                                                  {2, -55, 40, 3},
                                                  {2, -120, 5, 3}}) {
            open(axis, {.numItems = 4, .initialFocus = each.from});
            drag(middle, middle + stepAlong(axis, each.distance), each.ticks);
            advance(120ms);
            EXPECT_EQ(list->getFocusedIndex(), each.to) << each.from << " by " << each.distance;
            EXPECT_THAT(list->getFocusedItem(), covers(110, 190, 210, 290));
        }
    }
}

TEST_F(ScrollListTest, ATapPressesAButtonInTheListAndADragFromItScrolls) {
    // Both handlers must give the same result: one that lets go of the touch itself, and an empty
    // one, where the list has to take the drag without the button's help.
    for (const ButtonHandler& onDrag : {ButtonHandler{releaseFocusOutside}, ButtonHandler{}}) {
        const auto newPage = [&](int index) {
            auto page = newGroup();
            page->insert(QBStyle::newButton(
                {.style = buttonStyle(), .onRelease = note("pick " + std::to_string(index)), .onDrag = onDrag}));
            return page;
        };
        open(Axis::horizontal, {.numItems = 3, .itemCallback = newPage});
        tap(middle);
        drag(middle, middle - Point{100, 0});
        advance(200ms);
        EXPECT_EQ(list->getFocusedIndex(), 2);
        tap(middle);
        // The drag begins on the first button, yet adds no pick of its own.
        EXPECT_THAT(takeLog(), ElementsAre("pick 1", "pick 2"));
    }
}

TEST_F(ScrollListTest, AFreeListGlidesOnUntilFrictionOrATouchStopsIt) {
    open(Axis::vertical, {.numItems = 100, .disableFocus = true, .topBorder = 0, .bottomBorder = 480});
    list->alignWithMinBorder();
    // Each item carries the two listeners that newItem adds, and a glide builds more items. Taking
    // those off leaves a number that must be the same after the glide as before it, or the glide
    // has left a listener behind.
    const auto listeners = runtime().liveCounts().listeners - 2 * list->getItems().size();
    drag({160, 400}, {160, 100}, 29);
    EXPECT_NEAR(extent().yMin, -300 - 12, 1e-6);
    advance(2s);
    // The finger accounts for 300 and the glide for about 120 more, of which 12 were already
    // covered when the drag returned.
    EXPECT_NEAR(extent().yMin, -300 - 120, 2.1);
    EXPECT_EQ(runtime().liveCounts().listeners - 2 * list->getItems().size(), listeners);

    drag({160, 400}, {160, 100}, 5);
    touchDown(middle);
    // The new touch stops the glide at once, so a second later the list must be in exactly the
    // same place.
    const double held = extent().yMin;
    advance(1s);
    EXPECT_EQ(extent().yMin, held);
}

TEST_F(ScrollListTest, ADragWithinOneTickGlidesAtAFiniteSpeed) {
    open(Axis::vertical, {.numItems = 100, .disableFocus = true, .topBorder = 0, .bottomBorder = 480});
    // The touches go straight to the input with no tick between them, so no time passes over which
    // a speed could be measured. The result must still be finite: from the starting edge at 10, 20
    // by the finger and about 240 by the glide.
    runtime().input().touch(TouchPhase::began, middle);
    runtime().input().touch(TouchPhase::moved, middle - Point{0, 20});
    runtime().input().touch(TouchPhase::ended, middle - Point{0, 20});
    advance(2s);
    EXPECT_NEAR(extent().yMin, 10 - 20 - 240, 3);
}

TEST_F(ScrollListTest, AFreeListNeverPassesItsBorders) {
    open(Axis::vertical, {.numItems = 6, .disableFocus = true, .topBorder = 50, .bottomBorder = 450});
    list->alignWithMinBorder();
    drag({160, 100}, {160, 300});
    EXPECT_EQ(extent().yMin, 50);
    // Six items are 650 long and the borders 400 apart, so the list can travel 250. The finger
    // gives only 200, and the glide must bring the rest and stop at the border.
    drag({160, 400}, {160, 200}, 3);
    advance(2s);
    EXPECT_NEAR(extent().yMax, 450, 1e-9);

    open(Axis::vertical, {.numItems = 2, .disableFocus = true, .topBorder = 50, .bottomBorder = 450});
    list->alignWithMaxBorder();
    // Two items are 210 long and fit between the borders with room to spare. Such a list does not
    // give way to a move beyond its border either.
    list->moveGroup(0, -30);
    EXPECT_EQ(extent().yMax, 450);
}

TEST_F(ScrollListTest, SectionsBeginWithTheirHeadersAndAnyItemCanBeFocused) {
    openSections();
    EXPECT_EQ(layout(), (Layout{{1, 85}, {2, 195}, {1, 330}, {2, 440}, {1, 575}, {2, 685}}));
    // Item 2 ends at 245, and the header, 20 wide, starts the 3 of headerPreviousOffSet later,
    // which puts its centre at 258.
    EXPECT_EQ(headers[1]->x, 258);
    // Focus counts through all sections, so 6 is the second item of the third section, although
    // its index within the section is 2.
    list->focusOnItem(6);
    EXPECT_EQ(list->getFocusedItem(), list->getItems().back().get());
}

TEST_F(ScrollListTest, AnItemAtTheEndOfASectionMovesOnlyWhatFollows) {
    openSections();
    // The index within the section comes first and the section second. The new item lands at 550,
    // and the third section with its header moves on by 110, from 503 to 613, while everything
    // before it stays.
    list->addItemToList(3, 2, newItem());
    EXPECT_EQ(layout(), (Layout{{1, 85}, {2, 195}, {1, 330}, {2, 440}, {3, 550}, {1, 685}, {2, 795}}));
    EXPECT_EQ(std::pair(headers[1]->x, headers[2]->x), std::pair(258.0, 613.0));
    list->removeItemFromList(1, 1);
    EXPECT_EQ(layout(), (Layout{{1, 85}, {1, 220}, {2, 330}, {3, 440}, {1, 575}, {2, 685}}));
    EXPECT_EQ(std::pair(headers[0]->x, headers[1]->x), std::pair(13.0, 148.0));
}

TEST_F(ScrollListTest, OverlappingAnimatedEditsEndInOrderAndTheCountFollows) {
    open(Axis::horizontal, {.numItems = 3});
    const auto added = newItem();
    list->addItemToList(2, added, true);
    tick(3);
    list->addItemToList(9, newItem(), true);
    // Five items less one leave four: the second call finds item 1 already on its way out and
    // removes nothing further. Index 9 lies past the end, and so that item was appended.
    list->removeItemFromList(1, true);
    list->removeItemFromList(1, true);
    advance(1s);
    EXPECT_EQ(layout(), (Layout{{1, 60}, {2, 170}, {3, 280}, {4, 390}}));
    EXPECT_EQ(list->getItems().front(), added);
    EXPECT_EQ(added->xScale, 1);
    EXPECT_THAT([&] { list->focusOnItem(5); }, failsWith(" Index out of bounds"));
}

TEST_F(ScrollListTest, TheShiftAfterAnAnimatedRemovalWaitsOnAListedTimer) {
    open(Axis::horizontal, {.numItems = 3});
    list->removeItemFromList(1, true);
    bool isListed = false;
    // Polls for up to 120 ticks, because the timer is listed only once the removal's animation has
    // got far enough.
    for (int step = 0; step < 120 && !isListed; ++step) {
        tick();
        isListed = !QBTimer::timerArray().empty();
    }
    EXPECT_TRUE(isListed);
}

TEST_F(ScrollListTest, RemovingTheFocusedItemFocusesTheClosestWithoutALostEvent) {
    open(Axis::horizontal, {.numItems = 2, .initialFocus = 2});
    // An index that names no item is ignored, so this changes neither the items nor the log.
    list->removeItemFromList(7);
    list->removeItemFromList(2);
    EXPECT_THAT(log, ElementsAre("got 2", "got 1"));
    list->removeItemFromList(1);
    EXPECT_EQ(list->getFocusedItem(), nullptr);
    // The list was empty and without focus; the first item added to it is focused and centred
    // again.
    list->addItemToList(1, newItem());
    EXPECT_THAT(list->getFocusedItem(), covers(110, 190, 210, 290));
}

TEST_F(ScrollListTest, ALazyListGoesOnCountingAfterAnEdit) {
    open(Axis::horizontal, {.numItems = 30});
    list->addItemToList(20, newItem());
    list->removeItemFromList(1);
    list->addItemToList(1, newItem());
    // Focusing the last item makes the list build up to its end, so that the numbering can be
    // checked throughout: 30 items and two added less one removed give 31, with the last at 31 *
    // 110 - 50 = 3360.
    list->focusOnItem(31);
    for (int expected = 1; const auto& [index, x] : layout()) {
        EXPECT_EQ(std::pair(index, x), std::pair(expected, expected * 110.0 - 50));
        ++expected;
    }
    EXPECT_EQ(list->getItems().size(), 31u);
}

TEST_F(ScrollListTest, ATableViewTakesItsLookFromTheStyleAndItsBordersFromTheCaller) {
    const TableViewStyle style{
        .orientation = Axis::vertical, .mask = "General/mask_recipelist.png", .maskX = 7, .yOffset = 4, .topBorder = 1};
    list = QBStyle::newTableView(
        {.style = style, .numItems = 2, .itemCallback = [this](int) { return newItem(); }, .topBorder = 30});
    list->alignWithMinBorder();
    // The caller's border of 30 beats the style's 1, while the gap of 4 comes from the style: the
    // first item ends at 130 and the second begins at 134.
    EXPECT_THAT(list->getItems(), ElementsAre(covers(110, 30, 210, 130), covers(110, 134, 210, 234)));
    EXPECT_TRUE(list->mask);
    EXPECT_EQ((Point{list->maskX, list->maskY}), (Point{7, 240}));
}

TEST_F(ScrollListTest, AScrollViewTakesATouchFromAButtonAndGlidesToItsEnd) {
    const auto view = QBStyle::newScrollView({.style = ScrollViewStyle{.horizontalScrollDisabled = true},
                                              .height = 200,
                                              .scrollWidth = 900,
                                              .scrollHeight = 400});
    // Captures a plain reference and not the Ref, since the button that keeps this handler lives
    // inside the view itself.
    const auto handOver = [&view = *view](const ButtonEvent& event) { view.takeFocus(event); };
    view->content().insert(QBStyle::newButton(
        {.style = buttonStyle(), .x = 160, .y = 150, .onRelease = note("release"), .onDrag = handOver}));
    drag({160, 150}, {140, 50});
    advance(2s);
    // Content of 400 in a window of 200 can move up by 200 at most. The finger gives 100 and the
    // glide the rest. With horizontal scrolling disabled, the 20 to the left have no effect even
    // though the content is 900 wide.
    EXPECT_EQ(view->content().position(), (Point{0, -200}));
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace qb

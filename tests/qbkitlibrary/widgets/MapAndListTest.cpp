/*
 * Plays finger movements against a scrolling map and a recycling list, then lets simulated frames
 * pass so that glides, fades and long presses can run. The map tests compare the map's position
 * and scale with its sliders, its overlay's finger count and the listeners left registered. The
 * list tests use numbered items in rows 60 high, so the numbers in the log tell which item a tap
 * at a given height reached. Both read offsets after the glide has settled, except where a glide
 * itself is being measured.
 */
#include <algorithm>

#include "WidgetTest.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/widgets/list/QBTableView.hpp"
#include "qbkitlibrary/widgets/map/QBMapScroll.hpp"

namespace qb {
namespace {

/// A map of 1000 by 1000 around the centre of a window of 200 by 200.
class MapScrollTest : public WidgetTest {
protected:
    static constexpr Point middle{150, 150};

    // Puts the map's point {500, 500} at the window's centre. The window spans 50 to 250 each way,
    // so at scale 1 the map can pan (1000 - 200) / 2 = 400 to any side. The borders in `params`
    // are overwritten.
    void build(MapScrollParams params = {}) {
        map = newGroup();
        map->insert(newRect({500, 500}, {1000, 1000}));
        map->setPosition(middle - Point{500, 500});
        params.borders = Bounds::around(middle, {200, 200});
        view = QBMapScroll::addMapScrolling(map, params);
    }
    // How far the map's centre lies from the window's, which is zero for a centred map at any
    // scale.
    Point shift() const { return map->contentBounds().center() - middle; }
    Rect& slider(Axis axis) const { return view->barGroup().slider(axis); }

    /// Puts two fingers down that far apart, moves one of them by each step in turn, and lifts them.
    void pinch(double span, std::initializer_list<double> steps) {
        Point second = middle + Point{span, 0};
        touchDown(middle, 1);
        touchDown(second, 2);
        // Steps add up: a span of 20 with steps 1 and 10 goes to 21 and then 31. Only the second
        // finger moves, so each step changes the spread by exactly its own length.
        for (const double step : steps) touchMove(second = second + Point{step, 0}, 2);
        touchUp(second, 2);
        touchUp(middle, 1);
    }

    Ref<Group> map;
    Ref<QBMapScroll> view;
};

TEST_F(MapScrollTest, ADragPansToTheEdgesAndTheSlidersFollowThenFade) {
    build();
    EXPECT_THAT(slider(Axis::horizontal).position(), isNearPoint(150, 255));
    drag(middle, middle + Point{100, -50}, 20);
    tick(5);
    EXPECT_THAT(shift(), isNearPoint(100, -50));
    // Sliders move against the map and in proportion: 50 up on a map of 1000 is 50 * 200 / 1000 =
    // 10 down in a window of 200.
    EXPECT_THAT(slider(Axis::vertical).position(), isNearPoint(255, 160));

    drag(middle, middle + Point{600, -600}, 20);
    // The drag asks for more than the remaining room, so the map stops at its limit of 400 and the
    // slider at the window's edge.
    EXPECT_THAT(view->offset(), isNearPoint(400, -400));
    EXPECT_NEAR(slider(Axis::horizontal).contentBounds().xMin, 50, 1e-6);
    advance(1100ms);
    EXPECT_EQ(view->barGroup().alpha, 0);
    view->moveGroup({1, 0});
    advance(200ms);
    // The faded bars return on any movement, including one made from code.
    EXPECT_EQ(view->barGroup().alpha, 1);
}

TEST_F(MapScrollTest, ArrowsRideOnTheSlidersAndStayWhenTheBarsHide) {
    build({.customBarParams = {.customArrow = MapBarImage{.file = "Icon.png", .width = 8, .height = 4}}});
    const MapScrollBars& bars = view->barGroup();
    EXPECT_EQ(bars.arrow(Axis::horizontal)->rotation, 90);
    drag(middle, middle + Point{100, -50}, 20);
    view->zoom(1.5);
    tick();
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        // Compared exactly, after both a pan and a zoom, because an arrow takes over its slider's
        // position.
        EXPECT_EQ(bars.arrow(axis)->position(), slider(axis).position());
    }
    view->hideBars();
    EXPECT_FALSE(slider(Axis::vertical).isVisible || bars.bar(Axis::horizontal).isVisible);
    EXPECT_TRUE(bars.arrow(Axis::vertical)->isVisible);
}

TEST_F(MapScrollTest, AFlickGlidesOnUntilItIsSlowOrTouched) {
    build();
    drag(middle, middle + Point{60, 0}, 5);
    advance(1s);
    // Nine frames from 0.6 units a millisecond, each a tenth slower.
    EXPECT_NEAR(shift().x, 60 + 100 * (1 - std::pow(0.9, 9)), 1e-6);

    drag(middle, middle + Point{0, 60}, 5);
    // Touched before a frame has passed, the map keeps just the 60 of the drag itself.
    touchDown(middle);
    advance(1s);
    EXPECT_NEAR(shift().y, 60, 1e-6);
}

TEST_F(MapScrollTest, EachPinchZoomsByItsOwnSpread) {
    build();
    // The steps of 1 and 0.5 don't zoom, and each step of 10 multiplies the scale by 1.05.
    pinch(20, {1, 10, 0.5, 10});
    EXPECT_NEAR(map->xScale, 1.05 * 1.05, 1e-9);
    // Starting much wider than the last pinch ended must not count as spreading, so the scale
    // stays.
    pinch(90, {1});
    EXPECT_NEAR(map->xScale, 1.05 * 1.05, 1e-9);
    // Closing by 20 multiplies by 0.95 once. The pinch after it comes with zooming switched off
    // and changes nothing.
    pinch(90, {1, -20});
    view->canZoom(false);
    pinch(20, {1, 50});
    advance(500ms);
    EXPECT_NEAR(map->xScale, 1.05 * 1.05 * 0.95, 1e-9);
    EXPECT_THAT(shift(), isNearPoint(0, 0));
}

TEST_F(MapScrollTest, ZoomKeepsTheCentreWithinItsLimitsAndTheSlidersStillDrag) {
    build({.zoomParams = {.max = 2}});
    view->moveGroup({100, 0});
    view->zoom(5);
    // The zoom is held at the maximum of 2. The map had been moved 100 to the right, so its point
    // {400, 500} was in the middle and has to stay there.
    EXPECT_THAT(map->contentToLocal(middle), isNearPoint(400, 500));
    // The window shows 200 of 2000 units, so the slider takes a tenth of its 200.
    EXPECT_NEAR(slider(Axis::vertical).height(), 20, 1e-6);

    view->enableBarControl();
    drag({255, 150}, {255, 160});
    EXPECT_THAT(slider(Axis::vertical).position(), isNearPoint(255, 160));

    view->zoom(0);
    EXPECT_NEAR(map->xScale, 0.2, 1e-9);
    // At 0.2 the map is exactly as wide as the window, so the centre is the only position that
    // leaves no gap, and the earlier shift is lost.
    EXPECT_THAT(shift(), isNearPoint(0, 0));
}

TEST_F(MapScrollTest, AGlideToAPointShutsOutFingersAndYieldsToTheNext) {
    build();
    const auto report = [this](const MapFocusResult& result) {
        log.emplace_back(result.cancelled ? "cancelled" : "there");
    };
    // This finger is already down when the glide starts, and another drags during it. Neither may
    // move the map or keep the touch focus afterwards.
    touchDown(middle, 1);
    view->focusOnPoint({900, 900}, report);
    tick(5);
    view->focusOnPoint({300, 600}, report);
    drag(middle, middle + Point{50, 50});
    touchUp(middle, 1);
    tick(12);
    // The first glide reports when the second replaces it, not when it would have arrived.
    EXPECT_THAT(log, ElementsAre("cancelled", "there"));
    EXPECT_THAT(map->contentToLocal(middle), isNearPoint(300, 600));
    // Control of the map returns after the glide, while control by the bars, which had not been
    // enabled, stays off.
    EXPECT_TRUE(view->mapControl());
    EXPECT_FALSE(view->barControl());
    EXPECT_EQ(stage().focusOf(0), nullptr);
}

TEST_F(MapScrollTest, TheOverlayLetsAButtonBeTappedButNotKeepADragOrAPinch) {
    build({.useOverlay = true});
    const auto button = map->add(QBStyle::newButton(squareButton(logs("tapped"))));
    button->setPosition({500, 500});
    tap(middle);
    tap(middle);
    EXPECT_THAT(takeLog(), ElementsAre("tapped", "tapped"));

    // The pinch starts on the button, which has to let go of its press once the map takes the
    // fingers over.
    pinch(10, {1, 20});
    EXPECT_NEAR(map->xScale, 1.05, 1e-9);
    EXPECT_FALSE(button->isPressed());
    drag(middle, middle + Point{80, 0}, 40);
    EXPECT_GT(shift().x, 50);
    // Neither the pinch nor the drag may end as a tap, although both began on the button.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(view->hitArea().numTouches(), 0);
}

TEST_F(MapScrollTest, TheOverlayCountsEachFingerUntilItEndsOnTheMapOrWhereNobodyHearsIt) {
    build({.useOverlay = true});
    map->add(QBStyle::newButton(squareButton()))->setPosition({500, 500});
    const MapOverlay& overlay = *view->overlay();
    const auto counted = [&] { return std::pair(overlay.touches(), overlay.firstTouch().has_value()); };

    touchDown(middle + Point{50, 0});
    EXPECT_EQ(counted(), std::pair(1, true));
    touchMove(middle + Point{60, 0});
    touchUp(middle + Point{60, 0});
    EXPECT_EQ(counted(), std::pair(0, false));

    // From the button out of the window, where the finger lifts.
    advance(1s);
    // Taken after a second's wait, so that a glide left from the drag above can't be mistaken for
    // a pan.
    const Point before = shift();
    touchDown(middle);
    touchMove({150, 300});
    touchUp({150, 300});
    EXPECT_EQ(counted(), std::pair(0, false));
    EXPECT_EQ(shift(), before);

    touchDown(middle);
    EXPECT_EQ(counted(), std::pair(1, true));
    // The reset empties the count while the finger is still down.
    view->resetMapScrollTouches();
    EXPECT_EQ(counted(), std::pair(0, false));
    touchUp(middle);

    const std::size_t listening = runtime().eventListeners<TouchEvent>().size();
    view->clearOverlay();
    EXPECT_EQ(view->overlay(), nullptr);
    tap({300, 400});
    // Exactly one touch listener has gone with the overlay, counted after a tap below the window.
    EXPECT_EQ(runtime().eventListeners<TouchEvent>().size(), listening - 1);
}

TEST_F(MapScrollTest, LeavesNoListenerBehindThoughAHandleSurvives) {
    const auto listeners = [] {
        return runtime().eventListeners<SystemEvent>().size() + runtime().eventListeners<EnterFrameEvent>().size();
    };
    build({.useOverlay = true});
    view->removeSelf();
    // The baseline is taken after one whole build and removal, so it already includes any
    // listeners that outlast a map for other reasons.
    const std::size_t before = listeners();
    const auto survivor = view;
    build({.useOverlay = true});
    // The view is removed in the middle of a glide, when it is most likely to be listening for
    // frames.
    drag(middle, middle + Point{60, 0}, 5);
    view->removeSelf();
    tick();
    EXPECT_EQ(listeners(), before);
    // A removed view can still be called through a surviving handle, but it refuses to move.
    EXPECT_FALSE(view->moveGroup({1, 1}));
}

class LegacyListTest : public WidgetTest {
protected:
    // Rows are 60 high and the list starts 20 below the screen's top, so item 1 spans 20 to 80,
    // item 2 spans 80 to 140, and so on.
    LegacyListParams numbered(int count) {
        LegacyListParams params{
            .row = {.defaultFile = "Icon.png", .overFile = "Icon.png", .bgWidth = 320, .bgHeight = 60}};
        for (int number = 1; number <= count; ++number) params.data.push_back({std::to_string(number)});
        params.row.onRelease = [this](const TouchEvent&, const LegacyListEntry& entry) {
            log.push_back(entry.objectData);
            return true;
        };
        return params;
    }
    // Looks only at the rows that exist now, so a selected item scrolled out of view isn't listed.
    static std::vector<int> highlighted(const LegacyList& list) {
        std::vector<int> ids;
        for (const auto& row : list.rows()) {
            if (row->isHighlighted()) ids.push_back(row->id());
        }
        return ids;
    }
};

TEST_F(LegacyListTest, ARowWithoutContentOfItsOwnShowsItsItemInTheSystemsBoldFont) {
    const auto content = LegacyRowParams{}.newContent({.objectData = "Waffles"});
    const auto* label = dynamic_cast<const Label*>(content.get());
    ASSERT_NE(label, nullptr);
    const auto& text = std::get<Ref<Text>>(label->main());
    EXPECT_EQ(text->font(), engine::boldSystemFont);
    EXPECT_EQ(text->fontSize(), 16);
    // The label is placed by its centre, so half its width plus 20 puts its left edge at about 20.
    // Rounding down keeps the position whole.
    EXPECT_EQ(label->x, std::floor(label->width() / 2) + 20);
    EXPECT_EQ(label->y, 24);

    // However low or high the rows are, the text stands 24 below a row's top.
    for (const double rowSize : {30.0, 60.0}) {
        const auto list = QBTableView::newList({.data = {{"Pancakes"}}, .row = {.rowSize = rowSize}});
        EXPECT_EQ(findText("Pancakes")->contentBounds().center().y, 20 + 24) << rowSize;
        // Removed before the next round, so that findText() can't pick the label of the previous
        // list.
        list->removeSelf();
    }
}

TEST_F(LegacyListTest, RecyclesNineRowsOverThousandsOfItems) {
    const auto list = QBTableView::newList(numbered(5000));
    drag({100, 400}, {100, 100}, 5);
    advance(2s);
    EXPECT_LT(list->offset(), -700);
    // Far beyond the last item, so the offset is held at the end of the list and the tap near the
    // bottom meets item 5000.
    list->scrollTo(-1e9);
    advance(400ms);
    tap({100, 430});
    list->scrollTo(-600);
    advance(400ms);
    // The tap is 5 below the list's top, which at -600 is 605 into the items: ten rows of 60 are
    // past, so this is item 11.
    tap({100, 25});
    EXPECT_THAT(log, ElementsAre("5000", "11"));
    EXPECT_EQ(list->rows().size(), 9u);
}

TEST_F(LegacyListTest, ATapMayStrayNineAndOnlyALongPressHighlights) {
    const auto list = QBTableView::newList(numbered(30));
    // Moving by 9 still counts as a tap, while 10 makes it a scroll. Only the first release is
    // therefore logged, and the list has to be returned to the top afterwards.
    drag({100, 110}, {100, 101}, 1);
    drag({100, 110}, {100, 100}, 1);
    EXPECT_THAT(takeLog(), ElementsAre("2"));
    list->scrollTo();
    advance(400ms);

    touchDown({100, 50});
    advance(50ms);
    EXPECT_THAT(highlighted(*list), IsEmpty());
    advance(100ms);
    EXPECT_THAT(highlighted(*list), ElementsAre(1));
    touchUp({100, 50});
    EXPECT_THAT(highlighted(*list), IsEmpty());
}

TEST_F(LegacyListTest, APressWaitsWhileTheTimersArePaused) {
    const auto list = QBTableView::newList(numbered(30));
    touchDown({100, 50});
    // The long press is timed by this timer service, so the second spent paused doesn't count
    // towards it.
    require<QBPausableTimer>().pauseAllTimers();
    advance(1s);
    EXPECT_THAT(highlighted(*list), IsEmpty());
    require<QBPausableTimer>().resumeAllTimers();
    advance(150ms);
    EXPECT_THAT(highlighted(*list), ElementsAre(1));
}

TEST_F(LegacyListTest, ATouchThatIsTakenAwayIsNoTap) {
    const auto list = QBTableView::newList(numbered(30));
    touchDown({100, 50});
    touch(TouchPhase::cancelled, {100, 50});
    touchDown({100, 110});
    // Suspending drops the touch that is still down, just as a cancelled phase does. Only the last
    // tap, on item 3, is a whole one.
    runtime().suspend();
    runtime().resume();
    tap({100, 170});
    EXPECT_THAT(log, ElementsAre("3"));
}

TEST_F(LegacyListTest, ASelectionStaysWithItsItemThroughRecycling) {
    const auto list = QBTableView::newList(numbered(100));
    list->enableSelected();
    touchDown({100, 50});
    advance(150ms);
    touchUp({100, 50});
    tap({100, 110});
    // A tap selects as well as a long press, and the new selection replaces item 1.
    EXPECT_THAT(highlighted(*list), ElementsAre(2));
    list->scrollTo(-3000);
    advance(400ms);
    // The row that showed item 2 now serves another item and must not carry the highlight along.
    EXPECT_THAT(highlighted(*list), IsEmpty());
    list->scrollTo();
    advance(400ms);
    EXPECT_THAT(highlighted(*list), ElementsAre(2));
}

TEST_F(LegacyListTest, TheListMadeLastIsTheOneAtWorkAndKeepsTheHighlightThatAnyListAskedFor) {
    const auto first = QBTableView::newList(numbered(30));
    first->enableSelected();
    const auto second = QBTableView::newList(numbered(30));
    // Moves the second list off the 320 wide screen, so the drag falls where only the first one is
    // seen. The second list scrolls all the same.
    second->x = 400;
    drag({100, 300}, {100, 200}, 5);
    advance(2s);
    EXPECT_EQ(first->offset(), 0);
    EXPECT_LT(second->offset(), -100);

    second->x = 0;
    second->scrollTo();
    advance(400ms);
    touchDown({100, 50});
    advance(150ms);
    touchUp({100, 50});
    // Only the first list was asked to keep selections, yet the second keeps its highlight after
    // the release.
    EXPECT_THAT(highlighted(*second), ElementsAre(1));
}

TEST_F(LegacyListTest, AGlideGoesByTheTimeSinceTheReleaseAndThenSinceEachFrame) {
    const auto list = QBTableView::newList(numbered(100));
    touchDown({100, 400});
    touchMove({100, 380});
    touchMove({100, 360});
    touchUp({100, 360});
    EXPECT_EQ(list->offset(), -40);
    tick();
    // Twenty units a frame, slowed twice by a tenth.
    EXPECT_EQ(list->offset(), std::floor(-40 - 20 * 0.9 * 0.9));
}

TEST_F(LegacyListTest, BouncesBackAtBothEndsHoweverFewRowsItHas) {
    // Eight rows take 480 and end at -68, so 412 of them are visible. Fewer rows that fit have no
    // room to scroll and return to 0 from both directions.
    for (const auto& [count, end] : {std::pair{0, 0}, {1, 0}, {2, 0}, {8, -68}}) {
        const auto list = QBTableView::newList(numbered(count));
        drag({100, 50}, {100, 300});
        advance(600ms);
        EXPECT_EQ(list->offset(), 0) << count;
        drag({100, 50}, {100, -400});
        advance(600ms);
        EXPECT_EQ(list->offset(), end) << count;
        list->cleanUp();
        EXPECT_EQ(list->numChildren(), 0);
    }
}

TEST_F(LegacyListTest, GroupsCategoriesUnderHeadersThatStayInViewUntilPushedOut) {
    LegacyListParams params = numbered(12);
    // The pattern gives every odd item to A, items 2, 6 and 10 to B, and 4, 8 and 12 to C. The
    // order names only B, so B comes first and A and C follow.
    for (std::size_t item = 0; item < 12; ++item) params.data[item].category = "ABAC"[item % 4];
    params.cat = true;
    params.order = {"B"};
    const auto list = QBTableView::newList(params);
    std::string layout;
    for (const LegacyListEntry& entry : list->itemData()) layout += entry.objectData + ' ';
    EXPECT_EQ(layout, "B 2 6 10 A 1 3 5 7 9 11 C 4 8 12 ");

    // A header is 24 high, so pinned to the list's top at 20 its middle is 32. Section B is 24 + 3
    // * 60 = 204 long. At -190 it ends at 20 + 204 - 190 = 34, which pushes the header's middle up
    // to 22.
    for (const auto& [offset, headerMiddle] : {std::pair{-100, 32}, {-190, 22}}) {
        list->scrollTo(offset, 0ms);
        tick();
        EXPECT_NEAR(findText("B")->contentBounds().center().y, headerMiddle, 1e-6);
    }
    // The first tap hits the pushed header and does nothing. The second is 240 into the list, past
    // A's header at 204 to 228, and so reaches item 1.
    tap({100, 22});
    tap({100, 70});
    EXPECT_THAT(log, ElementsAre("1"));
}

}  // namespace
}  // namespace qb

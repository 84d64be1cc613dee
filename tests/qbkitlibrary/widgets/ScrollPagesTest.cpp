#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"
#include "qbkitlibrary/widgets/scrollpages/LineMosaicScroll.hpp"
#include "qbkitlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"
#include "qbkitlibrary/widgets/scrollpages/LineSnapScroll.hpp"
#include "qbkitlibrary/widgets/scrollpages/ScrollPages.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScrolledPage : TouchArea, GameObject {
    using TouchArea::TouchArea;
};

class ScrollPagesTest : public LibraryTest {
protected:
    engine::Ref<PageBuilder> newBuilder(Size size) {
        return std::make_shared<PageBuilder>(PageBuilder{size, [this](const PageBuilder& builder) {
                                                             ++pagesBuilt;
                                                             return make<ScrolledPage>(
                                                                 Bounds::around({}, builder.scrollSize));
                                                         }});
    }

    /// A started widget at the stage's origin, with that many cells of one size.
    template <class Controller>
    Controller& start(int cells, Size cell = {80, 24}) {
        const auto widget =
            make<ScrollPages<Controller>>(typename ScrollPages<Controller>::Config{modelConfig, controls});
        model = &widget->model();
        lifecycle = widget.get();
        while (cells-- > 0) model->insertBuilder(newBuilder(cell));
        widget->gameObject_start();
        return widget->controller();
    }

    std::vector<int> loaded() const {
        std::vector<int> indices;
        for (const auto* builder : model->loadedBuilders()) indices.push_back(builder->mosaicPageIndex);
        return indices;
    }
    Point placeOf(int index) const {
        return model->pointOf(model->getTargetPositionForBuilder(model->builderAt(index)));
    }

    LineMosaicConfig modelConfig{.maxLimitedSize = 80, .maxScrollableSize = 70, .minScrollableSize = -60};
    ScrollControllerConfig controls{.scrollSize = 120};
    LineMosaic* model = nullptr;
    GameObject* lifecycle = nullptr;
    int pagesBuilt = 0;
};

TEST_F(ScrollPagesTest, LinesAreFilledToTheLimitAndAreAsLongAsTheirLargestPage) {
    start<LineMosaicScroll>(0);
    EXPECT_EQ(model->getBuilderIndexForPositionClamped(0), std::nullopt);
    for (const Size size : {Size{50, 10}, {30, 30}, {1, 10}, {100, 20}, {40, 10}})
        model->insertBuilder(newBuilder(size));
    EXPECT_THAT((std::vector{placeOf(1), placeOf(2), placeOf(3), placeOf(4), placeOf(5)}),
                ElementsAre(Point{25, 15}, Point{65, 15}, Point{0.5, 35}, Point{50, 50}, Point{20, 65}));
    EXPECT_EQ(model->getBuilderIndexForPosition(-29.9), 1);
    EXPECT_EQ(model->getBuilderIndexForPosition(-30), 3);
    EXPECT_EQ(model->getBuilderIndexForPosition(-70), std::nullopt);
    EXPECT_EQ(model->getBuilderIndexForPosition(5), std::nullopt);
    EXPECT_EQ(model->getBuilderIndexForPositionClamped(-70), 5);
    EXPECT_EQ(model->getBuilderIndexForPositionClamped(5), 1);

    model->removeBuilder(6);
    model->removeBuilder(4);
    EXPECT_EQ(placeOf(4), (Point{21, 35}));
    EXPECT_EQ(model->totalScrollableSize(), 40);
}

TEST_F(ScrollPagesTest, AComparatorKeepsTheOrderAndAnEqualBuilderGoesFirst) {
    modelConfig.comparator = [](const auto& a, const auto& b) { return a.scrollSize.height <=> b.scrollSize.height; };
    start<LineMosaicScroll>(0);
    const PageBuilders added{newBuilder({80, 30}), newBuilder({80, 10}), newBuilder({80, 20}), newBuilder({80, 20})};
    for (const auto& builder : added) model->insertBuilder(builder);
    EXPECT_THAT(model->builders(), ElementsAre(added[1], added[3], added[2], added[0]));
    EXPECT_EQ(model->getBuilderIndex(*added[2]), 3);
    EXPECT_EQ(placeOf(4).y, 65);

    added[0]->scrollSize.height = 4;
    model->reorderBuilders();
    EXPECT_EQ(model->getBuilderIndex(*added[0]), 1);
    model->removeBuilder(1);
    EXPECT_EQ(model->getBuilderIndex(*added[0]), std::nullopt);
}

TEST_F(ScrollPagesTest, OfAHundredThousandCellsOnlyThoseInTheLoadWindowLive) {
    auto& scroll = start<LineMosaicScroll>(100'000);
    EXPECT_THAT(loaded(), ElementsAre(1, 2, 3));
    const auto first = std::dynamic_pointer_cast<ScrolledPage>(model->content().childAt(1));
    EXPECT_FALSE(first->gameObject_isDead());
    const std::size_t otherObjects = runtime().liveCounts().objects - 2;

    // The first of these lines ends exactly where the window begins.
    scroll.setScrollPosition(24 * 50'000 + 60);
    EXPECT_THAT(loaded(), ElementsAre(50'000, 50'001, 50'002, 50'003, 50'004, 50'005, 50'006));
    EXPECT_TRUE(first->gameObject_isDead() && first->isRemoved());
    EXPECT_THAT(model->loadVisiblePages(), IsEmpty());
    model->reloadBuilder(model->builderAt(1));
    model->reloadBuilder(model->builderAt(50'001));
    EXPECT_EQ(pagesBuilt, 3 + 7 + 1);

    scroll.moveToPosition({.pos = -1e9});
    for (int frame = 0; frame < 60; ++frame) {
        tick();
        ASSERT_LE(runtime().liveCounts().objects, otherObjects + 7);
    }
    EXPECT_EQ(scroll.getScrollPosition(), 24 * 100'000 - 120);
}

TEST_F(ScrollPagesTest, AFlingGlidesOnWithFrictionAndASecondFingerChangesNothing) {
    ScrollFrame frame;
    controls.startPosition = 100;
    controls.onEnterFrame = [&](const ScrollFrame& latest) { frame = latest; };
    auto& scroll = start<LineMosaicScroll>(100);
    EXPECT_EQ(frame.totalPosition, 2280);

    touchDown({40, 100});
    touchDown({40, 10}, 1);
    touchMove({40, 80});
    touchUp({40, 10}, 1);
    touchMove({40, 60});
    EXPECT_EQ(frame.currentPosition, 140);
    touchUp({40, 60});
    EXPECT_DOUBLE_EQ(scroll.getScrollPosition(), 140 + 20 * 0.92);
    advance(2s);
    EXPECT_NEAR(scroll.getScrollPosition(), 140 + 20 * 0.92 * (1 - std::pow(0.92, 31)) / 0.08, 1e-6);
}

TEST_F(ScrollPagesTest, AReleaseThatMeetsItsTargetHoldsTheGlideUntilItsSpeedHasDiedAway) {
    controls.startPosition = 100;
    auto& scroll = start<LineMosaicScroll>(100);
    touchDown({40, 100});
    touchMove({40, 80});
    // In one tick, a last step across the scroll axis, which sets a target where the content already is, and the lift.
    runtime().input().touch(TouchPhase::moved, {60, 80});
    runtime().input().touch(TouchPhase::ended, {60, 80});
    tick();
    advance(2s);
    EXPECT_EQ(scroll.getScrollPosition(), 120);
}

TEST_F(ScrollPagesTest, ADragOnAPagesButtonScrollsFromWhereItIsHandedOver) {
    auto& scroll = start<LineMosaicScroll>(100);
    std::vector<TouchPhase> heard;
    model->content().childAt(3)->addEventListener<TouchEvent>(
        *this, scroll.newTouchListenerForObjects([&](const TouchEvent& event) {
            heard.push_back(event.phase);
            return true;
        }));
    touchDown({40, 65});
    touchMove({40, 55});
    touchMove({40, 25});
    EXPECT_EQ(scroll.getScrollPosition(), 30);
    EXPECT_THAT(heard, ElementsAre(TouchPhase::began, TouchPhase::cancelled));
}

TEST_F(ScrollPagesTest, RemovedPagesMakeWayForTheOthersOneAfterAnother) {
    auto& scroll = start<LineMosaicScroll>(10);
    bool isDone = false;
    scroll.removePages({model->builders()[1], newBuilder({1, 1})},
                       {.transitionTime = 100ms, .delayStep = 100ms, .onComplete = [&] { isDone = true; }}, 300);
    const auto pageAt = [&](int index) { return model->pageOf(model->builderAt(index))->position(); };
    advance(100ms);
    EXPECT_EQ(pageAt(2), placeOf(2));
    EXPECT_NEAR(pageAt(3).x, 300, 1e-6);
    advance(100ms);
    EXPECT_EQ(pageAt(3), placeOf(3));
    EXPECT_FALSE(isDone);
    advance(100ms);
    EXPECT_TRUE(isDone);
}

TEST_F(ScrollPagesTest, TheSnappingControllerGivesAtItsEndsAndSettlesOnALineThatMayTakeTheFocus) {
    controls.leftFocusOffset = controls.rightFocusOffset = 1;
    auto& scroll = start<LineMosaicSnapScroll>(10);
    advance(300ms);
    EXPECT_EQ(scroll.getFocusedIndex(), 2);
    EXPECT_EQ(scroll.getScrollPosition(), 36);

    touchDown({40, 8});
    touchMove({40, 120});
    EXPECT_EQ(scroll.getScrollPosition(), 24 - 20);
    touchUp({40, 120});
    advance(300ms);
    EXPECT_EQ(scroll.getScrollPosition(), 36);

    scroll.focusOnItem(99);
    scroll.focusOnItem(3);
    drag({40, 10}, {40, 110}, 3);
    advance(300ms);
    EXPECT_EQ(scroll.getFocusedIndex(), 9);
    EXPECT_EQ(scroll.getScrollPosition(), 204);

    controls.rightFocusOffset = 0;
    EXPECT_THROW(start<LineMosaicSnapScroll>(3), Error);
}

TEST_F(ScrollPagesTest, ACancelledSnapLeavesTouchesAndLaterSnapsWorking) {
    auto& scroll = start<LineMosaicSnapScroll>(50);
    advance(300ms);
    int cancelled = 0;
    scroll.focusOnItem(20);
    scroll.moveToPosition({.pos = -500, .onCancel = [&] { ++cancelled; }});
    scroll.moveToPosition({.pos = -100});
    advance(600ms);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(scroll.getScrollPosition(), 108);

    scroll.focusOnItem(20);
    lifecycle->gameObject_stop();
    lifecycle->gameObject_start();
    drag({40, 100}, {40, 76}, 24);
    advance(300ms);
    EXPECT_EQ(scroll.getFocusedIndex(), 6);
}

TEST_F(ScrollPagesTest, ASnapWhoseGoalLiesBeyondABoundComesToRest) {
    int moves = 0;
    controls.borderOffset = 30;
    controls.onEnterFrame = [&](const ScrollFrame&) { ++moves; };
    start<LineMosaicSnapScroll>(10);
    advance(1s);
    moves = 0;
    advance(1s);
    EXPECT_EQ(moves, 0);
}

TEST_F(ScrollPagesTest, PagesFlipOnADragOfMoreThanFiftyPointsAlsoAfterACancelledSnap) {
    modelConfig = {.scrollableCoord = Axis::horizontal, .maxLimitedSize = 100, .maxScrollableSize = 200};
    controls = {.scrollSize = 200, .focusedIndex = 2};
    auto& scroll = start<LineSnapScroll>(3, {200, 100});
    const auto swipe = [&](double travel) {
        drag({100, 50}, {100 + travel, 50});
        advance(300ms);
        return -model->content().x;
    };
    EXPECT_EQ(swipe(-50), 200);
    EXPECT_EQ(swipe(-51), 400);
    EXPECT_EQ(swipe(-80), 400);

    scroll.snap();
    lifecycle->gameObject_stop();
    EXPECT_EQ(QBTouchLocker::touchLock(scroll.touchGroup()), nullptr);
    lifecycle->gameObject_start();
    EXPECT_EQ(swipe(80), 200);
    scroll.focusOnItem(-4);
    advance(300ms);
    EXPECT_THAT(loaded(), ElementsAre(1, 2));
}

TEST_F(ScrollPagesTest, PagesFlipBehindALockAndAreReportedBeforeThePagesAreBroughtUpToDate) {
    modelConfig = {.scrollableCoord = Axis::horizontal, .maxLimitedSize = 100, .maxScrollableSize = 200};
    std::vector<std::vector<int>> seen;
    controls = {
        .scrollSize = 200, .onEnterFrame = [&](const ScrollFrame&) { seen.push_back(loaded()); }, .focusedIndex = 2};
    auto& scroll = start<LineSnapScroll>(3, {200, 100});
    EXPECT_THAT(seen, IsEmpty());
    touchDown({100, 50});
    touchMove({110, 50});
    EXPECT_THAT(seen, ElementsAre(ElementsAre(1, 2, 3)));
    EXPECT_THAT(loaded(), ElementsAre(1, 2));

    touchUp({110, 50});
    tick();
    const auto lock = QBTouchLocker::touchLock(scroll.touchGroup());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->contentBounds(), (Bounds{0, 0, 200, 100}));
    advance(300ms);
    EXPECT_EQ(QBTouchLocker::touchLock(scroll.touchGroup()), nullptr);
    drag({100, 50}, {20, 50});
    advance(300ms);
    EXPECT_EQ(model->content().x, -400);
}

}  // namespace
}  // namespace qb

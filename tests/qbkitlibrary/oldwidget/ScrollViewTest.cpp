/*
 * Checks how the old scroll view turns touches and scroll calls into content positions, events and
 * a scroll bar. Content positions run from 0 down to the negative of what does not fit: 400 high
 * contents in a view of 300 end at -100. Time moves on only through advance(), so glides and
 * bounces are compared after a fixed span.
 */
#include "OldWidgetTest.hpp"

namespace qb::old::widget {

// Collects the view's events in order. The listener captures this fixture, and moved is left out
// because its number depends on the motion.
class OldScrollViewTest : public OldWidgetTest {
protected:
    using enum ScrollEvent::Type;

    Ref<ScrollView> newView(Size extent) {
        return widgets().newScrollView({.width = 200,
                                        .height = 300,
                                        .scrollWidth = extent.width,
                                        .scrollHeight = extent.height,
                                        .listener = [this](const ScrollEvent& event) {
                                            if (event.type != moved) events.push_back(event.type);
                                        }});
    }

    std::vector<ScrollEvent::Type> events;
};

TEST_F(OldScrollViewTest, ADragLocksToOneAxisAndGlidesOn) {
    const auto view = newView({600, 3000});
    touchDown({100, 200});
    touchMove({90, 190});
    // The first move fixes the axis without moving the contents yet. Both distances are 10 here,
    // and the tie goes to the vertical.
    EXPECT_EQ(view->getContentPosition(), Point{});
    touchMove({20, 170});
    // The whole 30 from the start of the touch counts, while the 80 sideways are dropped.
    EXPECT_EQ(view->getContentPosition(), (Point{0, -30}));
    EXPECT_EQ(view->scrollBar().shape()->height(), 24);
    touchUp({20, 170});
    advance(3s);
    EXPECT_LT(view->getContentPosition().y, -150);
    EXPECT_THAT(events, ElementsAre(press, beganScroll, release, endedScroll));
    EXPECT_EQ(view->scrollBar().shape(), nullptr);
}

TEST_F(OldScrollViewTest, ItResistsBeyondALimitAndBouncesBack) {
    const auto view = newView({200, 400});
    touchDown({100, 100});
    touchMove({100, 110});
    touchMove({100, 120});
    touchMove({100, 160});
    // The finger went 60 but the contents 40: the first 20 count in full, and the 40 pulled beyond
    // the limit count half.
    EXPECT_EQ(view->getContentPosition().y, 40);
    touchUp({100, 160});
    advance(2s);
    EXPECT_EQ(view->getContentPosition().y, 0);
    EXPECT_THAT(events, ElementsAre(press, beganScroll, release, movingToTopLimit, endedScroll));
    // The bar that a bounce leaves is the listener's to hide.
    ASSERT_NE(view->scrollBar().shape(), nullptr);
    EXPECT_EQ(view->scrollBar().shape()->alpha, 1);

    drag({100, 290}, {100, 10}, 4);
    advance(2s);
    EXPECT_EQ(view->getContentPosition().y, -100);
    EXPECT_THAT(events, testing::Contains(movingToBottomLimit));
}

TEST_F(OldScrollViewTest, OnlyAnOverscrolledBarKeepsToItsShortestAndABounceWithoutListenerHidesIt) {
    // No listener is given, which is what makes the bar disappear after the bounce at the end.
    const auto view = widgets().newScrollView({.width = 200, .height = 300, .scrollHeight = 580});
    drag({100, 200}, {100, 180}, 2);
    // The contents exceed the view by 580 - 300 = 280, which makes the bar 19.2 long, shorter than
    // the 24 it keeps when overscrolled.
    EXPECT_NEAR(view->scrollBar().shape()->height(), 288 * (1 - 280.0 / 300), 1e-9);
    touchDown({100, 100});
    touchMove({100, 110});
    touchMove({100, 120});
    touchMove({100, 160});
    EXPECT_EQ(view->scrollBar().shape()->height(), 24);
    touchUp({100, 160});
    advance(2s);
    EXPECT_EQ(view->getContentPosition().y, 0);
    EXPECT_EQ(view->scrollBar().shape(), nullptr);
}

TEST_F(OldScrollViewTest, TapsLockedViewsAndNarrowContentsStayStill) {
    const auto view = newView({200, 900});
    tap(Point{100, 100});
    view->isLocked = true;
    drag({100, 200}, {100, 100});
    // A locked view still reports press and release; it just begins no scroll.
    EXPECT_THAT(events, ElementsAre(press, release, press, release));
    view->isLocked = false;
    // At 180 across against 50 down the drag locks to the horizontal, where contents as wide as
    // the view have nowhere to go.
    drag({190, 200}, {10, 150});
    advance(1s);
    EXPECT_EQ(view->getContentPosition(), Point{});
    EXPECT_EQ(view->scrollBar().shape(), nullptr);
}

TEST_F(OldScrollViewTest, ItTakesATouchOverFromAButton) {
    const auto view = newView({200, 900});
    bool released = false;
    const auto button =
        widgets().newButton({.top = 200,
                             .onDrag = [&](const ButtonEvent& event) { return view->takeFocus(event.touch), true; },
                             .onRelease = [&](const ButtonEvent&) { return released = true; }});
    view->insert(button);
    drag({50, 220}, {50, 120});
    EXPECT_LT(view->getContentPosition().y, -80);
    EXPECT_FALSE(released);
    EXPECT_FALSE(button->overLook().isVisible);
}

TEST_F(OldScrollViewTest, ANewScrollReplacesTheOneThatRuns) {
    const auto view = newView({500, 900});
    std::string done;
    view->scrollToRight(100ms, [&] { done += "right"; });
    view->scrollToBottom(100ms, [&] { done += "bottom"; });
    // With neither coordinate given this call replaces nothing, so the scroll to the bottom goes
    // on. The replaced scroll to the right never calls its callback.
    view->scrollToPosition({}, {});
    advance(200ms);
    EXPECT_EQ(view->getContentPosition(), (Point{0, -600}));
    EXPECT_EQ(done, "bottom");
}

TEST_F(OldScrollViewTest, RemovingAGroupAroundItEndsTheGlide) {
    const auto outer = newGroup();
    const auto view = outer->emplace<Group>()->add(newView({200, 3000}));
    int cleaned = 0;
    view->clean = [&] { ++cleaned; };
    drag({100, 250}, {100, 150}, 3);
    // The view is two levels below the removed group, and the test's own reference keeps it
    // readable afterwards.
    outer->removeSelf();
    const Point stopped = view->getContentPosition();
    advance(1s);
    EXPECT_EQ(view->getContentPosition(), stopped);
    EXPECT_EQ(cleaned, 1);
}

}  // namespace qb::old::widget

/*
 * Builds small trees of groups and touch areas on the fixture's stage and checks what the tree
 * reports about them. The tests move children between parents, remove them, and then ask for
 * positions, bounds and live object counts. Expected bounds are worked out by hand from the
 * transforms and compared through one tolerant matcher. Removal takes effect at once, while the
 * memory goes only when a tick ends the frame, so the tests that count objects need that tick.
 */
#include "engine/base/Error.hpp"
#include "engine/display/TouchArea.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

using GroupTest = EngineTest;
using testing::DoubleNear;
using testing::ElementsAre;

// Compares the four edges one by one with a tolerance of 1e-9, because turned and scaled
// coordinates come back with rounding errors that an exact comparison would reject.
auto isAbout(const Bounds& expected) {
    const auto near = [](double value) { return DoubleNear(value, 1e-9); };
    return testing::FieldsAre(near(expected.xMin), near(expected.yMin), near(expected.xMax), near(expected.yMax));
}

TEST_F(GroupTest, KeepsItsChildrenInOrderAsTheyComeAndGo) {
    const auto group = newGroup();
    const auto a = group->emplace<Group>();
    const auto b = group->emplace<Group>();
    const auto c = group->emplace<Group>();
    const auto d = newGroup();
    // Positions count from one, so d lands second and pushes b and c back. It was a child of the
    // stage until now; inserting moves it, which leaves the stage with the group alone.
    group->insert(2, d);
    EXPECT_THAT(group->children(), ElementsAre(a, d, b, c));
    EXPECT_EQ(stage().numChildren(), 1);

    // From a, d, b, c the three calls give d, b, c, a, then b, d, c, a, and finally b, c, a once c
    // has taken d. That is why position 4 is empty.
    a->toFront();
    b->toBack();
    c->insert(d);
    EXPECT_EQ(group->childAt(2), c);
    EXPECT_EQ(group->positionOf(*a), 3);
    EXPECT_EQ(group->childAt(4), nullptr);
    // By now d sits inside c, which sits inside the group, so this insertion would close a cycle.
    EXPECT_THROW(d->insert(group), Error);
}

TEST_F(GroupTest, RemovalIsSeenAtOnceButTheMemoryLastsUntilTheFrameEnds) {
    const LiveCounts before = runtime().liveCounts();
    auto group = newGroup();
    const Weak child = group->emplace<Group>();
    int told = 0;
    child->addEventListener<RemovedEvent>(*this, [&](const RemovedEvent&) { ++told; });

    // Removing the group takes the child with it. The two further removals find nothing left to
    // do, so the listener is told once and not three times.
    group->removeSelf();
    child->removeSelf();
    removeAndReset(group);
    EXPECT_TRUE(child->isRemoved());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(stage().numChildren(), 0);
    // The object still exists until the tick, so a reference can be made to it, but a removed
    // object cannot return to the tree.
    EXPECT_THROW(stage().insert(refTo(*child)), Error);

    tick();
    EXPECT_FALSE(child);
    EXPECT_EQ(runtime().liveCounts(), before);
}

TEST_F(GroupTest, BoundsFollowRotationAndCountInvisibleChildrenButNotEmptyGroups) {
    const auto group = newGroup();
    // Scaled by 2, the box spans 20 to 100 by 0 to 10. The quarter turn maps (x, y) to (-y, x),
    // giving -10 to 0 by 20 to 100, and the position adds 100 to both. The empty group at 500
    // would stretch the result if it counted.
    group->emplace<TouchArea>(Bounds{10, 0, 50, 10})->isVisible = false;
    group->emplace<Group>()->x = 500;
    group->setPosition({100, 100});
    group->rotation = 90;
    group->xScale = 2;
    EXPECT_THAT(group->contentBounds(), isAbout({90, 120, 100, 200}));
    EXPECT_EQ(group->width(), 40);
    EXPECT_NEAR(group->contentToLocal({100, 120}).x, 10, 1e-9);

    // The extent shrinks about the group's origin and not its near edge, so the range 20 to 100
    // along y becomes 10 to 50.
    group->setWidth(20);
    EXPECT_EQ(group->width(), 20);
    EXPECT_THAT(group->contentBounds(), isAbout({90, 110, 100, 150}));
}

TEST_F(GroupTest, AnAnchorOnTheChildrenFollowsThemButAReferencePointStaysPut) {
    const auto live = newGroup();
    const auto fixed = newGroup();
    for (const auto& group : {live, fixed}) group->emplace<TouchArea>(Bounds{0, 0, 20, 20});
    live->anchorChildren = true;
    fixed->setScale(2);
    // The reference point is the local corner (20, 20). At scale 2 that corner lies at (40, 40),
    // and the position moves there so that the picture stays where it was.
    fixed->setReferencePoint(ReferencePoint::bottomRight);
    EXPECT_EQ(fixed->position(), (Point{40, 40}));

    // The children now span 100 by 20. The live anchor moves to their new centre (50, 10), while
    // the fixed one stays at local (20, 20), so its left edge remains at 40 - 2 * 20 = 0.
    for (const auto& group : {live, fixed}) group->emplace<TouchArea>(Bounds{0, 0, 100, 20});
    EXPECT_THAT(live->contentBounds(), isAbout({-50, -10, 50, 10}));
    EXPECT_THAT(fixed->contentBounds(), isAbout({0, 0, 200, 40}));
}

TEST_F(GroupTest, WhileTheStageStandsStillEachGroupIsMeasuredOnceAndAlike) {
    const auto outer = newGroup();
    const auto middle = outer->emplace<Group>();
    const auto inner = middle->emplace<Group>();
    inner->emplace<TouchArea>(Bounds{0, 0, 30, 10});
    // The two boxes leave corners of their union empty. Turned by 30 degrees, the union's corner
    // (50, 0) would reach x = 43.3, but the real children reach only 50 * 0.866 - 30 * 0.5 = 28.3.
    inner->emplace<TouchArea>(Bounds{40, 30, 50, 40});
    middle->emplace<TouchArea>(Bounds{-40, 5, -20, 25});
    for (const auto& group : {outer, middle, inner}) group->anchorChildren = true;
    outer->setPosition({100, 50});
    // Flipped and stretched maps keep the box of a box; a turn makes it grow, and is measured child by child.
    middle->xScale = -2;
    middle->yScale = 3;
    inner->rotation = 30;
    inner->x = 15;

    // These must be taken before the guard below exists, as they are the yardstick for the answers
    // given under it. Nothing in the tree may change while the guard lives.
    const std::vector<Bounds> fresh{outer->contentBounds(), middle->contentBounds(), inner->contentBounds()};
    const Group::Unchanging still;
    EXPECT_THAT(outer->contentBounds(), isAbout(fresh[0]));
    EXPECT_THAT(middle->contentBounds(), isAbout(fresh[1]));
    EXPECT_THAT(inner->contentBounds(), isAbout(fresh[2]));
}

}  // namespace
}  // namespace engine

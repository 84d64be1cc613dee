/*
 * Drags a square piece around a running physics world and checks which latch points it is pulled
 * to. The piece's callbacks write into a shared log, so the order of hover, latch and arrival can
 * be compared as text. Movement comes from joints and takes simulated time, so the checks on
 * positions follow an advance of the clock.
 */
#include "qbkitlibrary/runtime/QBLatchable.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Allows half a unit of error, because a joint brings the piece close to its target rather than
// exactly onto it. It works on pointers and references that offer "->".
MATCHER_P(isAt, point, "") { return std::hypot(arg->x - point.x, arg->y - point.y) < 0.5; }

class QBLatchableTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        physics().start();
        // Builds a callback that logs its label and the latch's type, or the label alone for a
        // null latch. The hover callbacks receive a reference and a further argument, so they are
        // wrapped in lambdas to fit.
        const auto note = [this](const char* what) {
            return [this, what](LatchPoint* latch) { log.push_back(what + (latch ? latch->latchType : "")); };
        };
        piece = make<QBLatchable>(
            LatchableConfig{.width = 40,
                            .height = 40,
                            .latchesTo = {"home", "slot"},
                            .onHoverLatch = [=](LatchPoint& latch, const auto&) { note("hover ")(&latch); },
                            .onUnhoverLatch = [=](LatchPoint& latch, const auto&) { note("unhover ")(&latch); },
                            .onLatch = note("latch "),
                            .onDidLatch = note("did ")});
        piece->setPosition(start);
        piece->gameObject_start();
        piece->setLatchControlsActive(true);
    }

    // Creates a fixed round point. With more than one part, a single point makes several contacts
    // with the piece, which the contact counting relies on.
    static Ref<LatchPoint> point(const std::string& type, Point at, int parts = 1) {
        auto latch = make<LatchPoint>(type);
        latch->setPosition(at);
        physics().addBody(*latch, BodyType::fixed, std::vector(parts, BodyPart{.radius = 15}));
        return latch;
    }

    /// Drags the piece by its middle, and holds it there.
    void carry(Point to) {
        touchDown(piece->localToContent());
        touchMove(to);
        advance(300ms);
    }

    // Releases the piece and leaves half a second for a pull to finish.
    void drop(Point at) {
        carry(at);
        touchUp(at);
        advance(500ms);
    }

    const Point start{50, 50};
    Ref<QBLatchable> piece;
    std::vector<std::string> log;
};

TEST_F(QBLatchableTest, FollowsTheFingerAndIsPulledOntoTheNearestFreePointOfItsTypes) {
    // With the piece at (200, 200), the full slot is 5 away, this one 25 and the other free slot
    // 20. The foreign point lies right underneath but has a type the piece does not latch to, so
    // the slot at 20 wins.
    const auto far = point("slot", {225, 200});
    const auto near = point("slot", {180, 200});
    point("slot", {200, 205})->latchFull = true;
    const auto foreign = point("foreign", {200, 200});

    carry({200, 200});
    EXPECT_THAT(piece, isAt(Point{200, 200}));
    EXPECT_THAT(log, testing::Contains("hover foreign"));
    EXPECT_EQ(piece->latchReferenceCount(*foreign), 0);

    log.clear();
    touchUp({200, 200});
    // The latch callback comes at the release itself, before time advances; the "did" callback
    // follows later, and the joint stays to hold the piece.
    EXPECT_EQ(log.at(0), "latch slot");
    advance(500ms);
    EXPECT_THAT(piece, isAt(near->position()));
    EXPECT_EQ(piece->currentLatch(), near.get());
    EXPECT_EQ(std::ranges::count(log, "did slot"), 1);
    EXPECT_NE(piece->latchJoint(), nullptr);
}

TEST_F(QBLatchableTest, OverNothingItStaysOrGoesBackToItsLatchEvenAFullOne) {
    drop({100, 300});
    EXPECT_THAT(piece, isAt(Point{100, 300}));
    EXPECT_EQ(piece->latchJoint(), nullptr);
    EXPECT_THAT(log, IsEmpty());

    const auto home = point("home", {100, 100});
    drop({105, 105});
    // Being full rules a point out for new latches, but the piece still returns to the one it is
    // latched to.
    home->latchFull = true;
    drop({250, 400});
    EXPECT_THAT(piece, isAt(home->position()));
}

TEST_F(QBLatchableTest, LatchesItsBaseRectangleInsideAMovedGroup) {
    const auto board = newGroup();
    board->setPosition({30, 100});
    const auto slot = board->add(point("slot", {200, 100}));
    const auto offset = board->emplace<QBLatchable>(LatchableConfig{.width = 20, .height = 20, .offsetX = 15});
    offset->gameObject_start(true);
    offset->latchTo(slot.get());
    advance(500ms);
    // The base rectangle sits 15 to the right of the piece's origin, so the origin ends at 200 -
    // 15 = 185. Both positions are in the group's own coordinates, which is why the group's offset
    // of (30, 100) does not appear.
    EXPECT_THAT(offset, isAt(Point{185, 100}));
    EXPECT_FALSE(printed("DEPRECATED"));
}

TEST_F(QBLatchableTest, TakesNoTouchesWhileOffOrPulledAndOnlyItsOwnFingersMoves) {
    int passedThrough = 0;
    runtime().addEventListener<TouchEvent>(*this, [&](const auto&) { ++passedThrough; });
    piece->setLatchControlsActive(false);
    tap(*piece);
    // With the controls off, both the press and the release of the tap reach the runtime's
    // listener.
    EXPECT_EQ(passedThrough, 2);

    piece->setLatchControlsActive(true);
    // The point is 2 units away, so the press below lands on the piece while it is still being
    // pulled.
    piece->latchTo(point("slot", {52, 50}).get());
    touchDown(start);
    EXPECT_EQ(passedThrough, 3);
    touchUp(start);
    advance(500ms);

    runtime().input().isMultitouch = true;
    touchDown(start, 1);
    touchDown(start, 2);
    touchMove({300, 300}, 1);
    // The later press has taken over the drag, so moving finger 1 leaves the target where finger 2
    // pressed.
    EXPECT_EQ(piece->dragJoint()->target(), start);
    touchMove({60, 70}, 2);
    EXPECT_EQ(piece->dragJoint()->target(), (Point{60, 70}));
}

TEST_F(QBLatchableTest, CountsContactsAndForgetsPointsThatAreFullOrRemoved) {
    const auto twice = point("slot", start, 2);
    const auto doomed = point("slot", start);
    tick();
    EXPECT_EQ(piece->latchReferenceCount(*twice), 2);
    // The reference held here keeps the removed point alive, so its count can still be asked for.
    doomed->removeSelf();
    EXPECT_EQ(piece->latchReferenceCount(*doomed), 0);
    EXPECT_EQ(log.back(), "unhover slot");
    twice->latchFull = true;
    // Marking the point full does not have to end its contacts; this call is what makes the piece
    // forget it.
    piece->cleanLatches();
    EXPECT_EQ(piece->latchReferenceCount(*twice), 0);
}

TEST_F(QBLatchableTest, APullEndsOnceWhenItsPointGoesOrItNeverArrivesButNotAfterAStop) {
    const auto slot = point("slot", {300, 400});
    piece->latchTo(point("home", {300, 50}).get());
    // A second pull replaces the first without a "did home". Removing the new target then ends the
    // pull, which is reported once.
    piece->latchTo(slot.get());
    slot->removeSelf();
    advance(50ms);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("latch home", "latch slot", "did " + slot->latchType));

    // With so weak a joint and a point 5000 units off, the piece cannot arrive. The pull still
    // ends within 300 ms and reports it.
    piece->config.jointConfigurer = [](TouchJoint& joint) { joint.setMaxForce(20); };
    const auto distant = point("home", {-5000, 50});
    advance(1s);
    piece->latchTo(distant.get());
    advance(300ms);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("latch home", "did home"));

    piece->latchTo(distant.get());
    // Stopping in mid-pull drops the joint and suppresses the "did" callback, even after a further
    // second.
    piece->gameObject_stop();
    advance(1s);
    EXPECT_THAT(log, ElementsAre("latch home"));
    EXPECT_EQ(piece->latchJoint(), nullptr);
}

}  // namespace
}  // namespace qb

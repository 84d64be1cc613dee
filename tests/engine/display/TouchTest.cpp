/*
 * Sends finger touches through the input and records who hears them, in which order and in which
 * phase. Listeners append to one shared log, which each check reads and empties, so an expectation
 * covers just the touches since the previous one. Areas made later lie in front of earlier ones,
 * which makes the order of the set-up lines part of each test. What a reaction returns decides
 * whether the event travels on, and a focus set for a finger overrides hit testing.
 */
#include "engine/display/TouchArea.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

class TouchTest : public EngineTest {
protected:
    using Reaction = std::function<bool(const TouchEvent&)>;

    /// Notes each touch as the name and the phase's initial.
    void watch(EventDispatcher& object, const std::string& name, const Reaction& reaction = {}) {
        // The name and reaction are captured by copy because the listener outlives this call. The
        // log is reached through the fixture.
        object.addEventListener<TouchEvent>(*this, [=, this](const TouchEvent& event) {
            // The phase's numeric value picks the letter, so the string must keep the order of the
            // enumeration: began, moved, ended, cancelled.
            log += name + ":" + "bmec"[static_cast<int>(event.phase)] + " ";
            // An empty reaction counts as not handled, so a plain watcher lets the event pass.
            return reaction && reaction(event);
        });
    }
    Ref<TouchArea> area(const Bounds& bounds, const std::string& name, const Reaction& reaction = {}) {
        auto object = make<TouchArea>(bounds);
        watch(*object, name, reaction);
        return object;
    }
    std::string heard() { return std::exchange(log, {}); }

    static bool handle(const TouchEvent&) { return true; }
    // Claims the finger for the object that was hit, by the touch's own id, so that other fingers
    // remain free.
    static bool grab(const TouchEvent& event) {
        stage().setFocus(event.target, event.id);
        return true;
    }

    static constexpr Bounds left{0, 0, 100, 100}, right{100, 0, 200, 100};
    static constexpr Point inLeft{50, 50}, inRight{150, 50};
    std::string log;
};

TEST_F(TouchTest, GoesFrontToBackWithEachGroupAfterItsChildrenUntilHandled) {
    watch(runtime(), "runtime");
    // The first area made lies deepest, behind one that handles the touch, so its name must not
    // appear in the log.
    area(left, "never");
    area(left, "back", handle);
    const auto group = newGroup();
    watch(*group, "group");
    group->insert(area(left, "lower"));
    group->insert(area(left, "upper"));
    touchDown(inLeft);
    EXPECT_EQ(heard(), "upper:b lower:b group:b back:b ");

    // A fully transparent group is skipped together with its children. The release at the right
    // hits no area at all and therefore falls through to the runtime.
    group->alpha = 0;
    touchMove(inLeft);
    touchUp(inRight);
    EXPECT_EQ(heard(), "back:m runtime:e ");
}

TEST_F(TouchTest, TakingTheFocusLetsTheEventGoOnAndReleasingItReturnsToHitTesting) {
    area(right, "list", handle);
    area(left, "behind");
    area(left, "item", [](const TouchEvent& event) {
        // At x = 50 and 110 the item takes the focus, and at 150 it lets go. The move to 110 lies
        // outside the item and over the list, yet the focus brings it to the item alone. After the
        // release the final touch is hit-tested again and finds the list.
        event.x < 120 ? stage().setFocus(event.target, event.id) : stage().releaseFocus(event.id);
        return false;
    });
    touchDown(inLeft);
    touchMove({110, 50});
    touchMove(inRight);
    touchUp(inRight);
    EXPECT_EQ(heard(), "item:b behind:b item:m item:m list:e ");
}

TEST_F(TouchTest, EachFingerKeepsItsOwnFocusAndASecondNeedsMultitouch) {
    area(left, "left", grab);
    area(right, "right", grab);
    // With multitouch off, the second finger's whole touch is dropped, its release included.
    runtime().input().isMultitouch = false;
    touchDown(inLeft, 1);
    touchDown(inRight, 2);
    touchUp(inRight, 2);
    EXPECT_EQ(heard(), "left:b ");

    runtime().input().isMultitouch = true;
    touchDown(inRight, 2);
    // The fingers swap sides, but each keeps reporting to the area it first touched. Suspending
    // then cancels both touches.
    touchMove(inRight, 1);
    touchMove(inLeft, 2);
    runtime().suspend();
    EXPECT_EQ(heard(), "right:b left:m right:m left:c right:c ");
}

TEST_F(TouchTest, AnObjectMayRemoveItselfAndSoLosesTheFocus) {
    area(left, "behind", handle);
    area(left, "front", [](const TouchEvent& event) {
        // The focus is set and its holder removed within one event. The release must not go to the
        // removed object, so hit testing takes over and finds the area behind.
        stage().setFocus(event.target);
        event.target->removeSelf();
        return true;
    });
    tap(inLeft);
    EXPECT_EQ(heard(), "front:b behind:e ");
}

TEST_F(TouchTest, AFingerMovesAtMostOnceATick) {
    Point last;
    area(left, "a", [&](const TouchEvent& event) {
        last = event.position() - event.start();
        return true;
    });
    touchDown({1, 1});
    // Feeds 49 moves with no tick between them. They are merged into one event that carries the
    // latest point, so the distance from the start is 50 - 1 = 49.
    for (double x = 2; x <= 50; ++x) runtime().input().touch(TouchPhase::moved, {x, 1});
    tick();
    EXPECT_EQ(heard(), "a:b a:m ");
    EXPECT_EQ(last, (Point{49, 0}));
}

TEST_F(TouchTest, TapsAreCountedAndADragIsNone) {
    std::vector<int> counts;
    area(left, "a", handle)->addEventListener<TapEvent>(*this, [&](const TapEvent& tap) {
        counts.push_back(tap.numTaps);
    });
    tap(inLeft);
    tap(inLeft);
    // The pause ends the series of taps. The drag that follows comes back to where it began and is
    // still no tap, so the last tap counts as the first of a new series.
    advance(1s);
    touchDown(inLeft);
    touchMove(inRight);
    touchUp(inLeft);
    tap(inLeft);
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace engine

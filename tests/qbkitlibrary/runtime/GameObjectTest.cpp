/*
 * Drives trees of game objects through start, pause, resume and stop, and checks the order in
 * which their hooks run. Actor writes its hooks into a log shared by the fixture and can run an
 * action inside a hook, which lets tests change or destroy the tree in the middle of a transition.
 * Direct calls, signals and insertion under a parent all lead to the same hooks, so each is
 * checked through the log. Other tests cover timers, tweens, ownership and callbacks that remove
 * their own object.
 */
#include <utility>

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GameObjectState;

const GameObjectNotifications kSignals{.pause = {"kPauseGame"}, .resume = {"kResumeGame"}, .stop = {"kStopGame"}};

/// Writes its hooks into a log, and runs whatever the test hangs on them.
class Actor : public Group, public GameObject {
public:
    Actor(std::string name, std::vector<std::string>& log, GameObjectNotifications signals)
        : GameObject(std::move(signals)), name_(std::move(name)), log_(log) {}

    // Actions by hook name: start, stop, pause or resume. They run after the hook has been logged.
    std::map<std::string, std::function<void()>> on;

private:
    void onStart() override { note("start"); }
    void onStop() override { note("stop"); }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }

    void note(const std::string& hook) {
        log_.push_back(name_ + " " + hook);
        // The action is copied out of the map before it runs, so it may change the map or destroy
        // this actor. A hook without an action yields an empty function and is skipped.
        if (const auto action = on[hook]) action();
    }

    std::string name_;
    // Refers to the fixture's log, so entries remain after the actor is gone.
    std::vector<std::string>& log_;
};

class GameObjectTest : public LibraryTest {
protected:
    Ref<Actor> actor(const std::string& name, GameObjectNotifications signals = {}) {
        return make<Actor>(name, log, std::move(signals));
    }

    // Reaches the paused state by way of a start, because a pause is ignored on an object that is
    // not alive.
    Ref<Actor> actorIn(GameObjectState state, const std::string& name) {
        auto result = actor(name);
        if (state != kStateDead) result->gameObject_start();
        if (state == kStatePaused) result->gameObject_pause();
        return result;
    }

    // Empties the log as well, so the next comparison covers just what happens from here on.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(GameObjectTest, ParentsStartAndResumeFirstButPauseAndStopLastAndCallsThatDoNotFitAreIgnored) {
    const auto parent = actor("parent");
    const auto child = actor("child");
    parent->gameObject_insert(*child);

    // Neither call fits an object that has not started, so neither leaves an entry.
    parent->gameObject_pause();
    parent->gameObject_stop();
    // Runs each operation twice in a row. The second call finds the object already in the wanted
    // state and must add nothing.
    for (const auto operation : {&GameObject::gameObject_start, &GameObject::gameObject_pause,
                                 &GameObject::gameObject_resume, &GameObject::gameObject_stop}) {
        (*parent.*operation)();
        (*parent.*operation)();
    }
    parent->gameObject_resume();

    EXPECT_THAT(log, ElementsAre("parent start", "child start", "child pause", "parent pause", "parent resume",
                                 "child resume", "child stop", "parent stop"));
}

TEST_F(GameObjectTest, TimersAndTweensFollowTheLifecycle) {
    const auto step = actorIn(kStateAlive, "step");
    int ticks = 0;
    step->startTimer(
        500ms, [&] { ++ticks; }, Timer::forever);
    step->startTransition(step, {.x = 100, .time = 1s});
    advance(400ms);

    step->gameObject_pause();
    advance(3s);
    EXPECT_EQ(ticks, 0);
    // After 400 ms of a 1 s move to 100, x is at 40. The 3 s spent paused move neither the tween
    // nor the timer.
    EXPECT_NEAR(step->x, 40, 1e-6);

    step->gameObject_resume();
    advance(100ms);
    // 400 ms before the pause and 100 ms after it complete the 500 ms interval.
    EXPECT_EQ(ticks, 1);

    step->gameObject_stop();
    advance(3s);
    EXPECT_EQ(ticks, 1);
    // The stop leaves x where it was, at 50, and does not complete the move.
    EXPECT_NEAR(step->x, 50, 1e-6);
}

TEST_F(GameObjectTest, SignalsReachEachObjectOnceAndAStoppedObjectListensToNone) {
    const auto child = actor("child", kSignals);
    const auto parent = actor("parent", kSignals);
    child->gameObject_start();
    // The child is alive and the parent not yet started, so a synchronizing insert would stop the
    // child.
    parent->gameObject_insert(*child, {.noAutoSync = true});
    parent->gameObject_start();
    takeLog();

    notifications().notify(kSignals.pause);
    // The child can be reached by its own listener and through its parent, yet it pauses once, and
    // before the parent.
    EXPECT_THAT(takeLog(), ElementsAre("child pause", "parent pause"));
    notifications().notify(kSignals.resume);
    // Here the order is left open and just one resume per object is required.
    EXPECT_THAT(takeLog(), testing::UnorderedElementsAre("parent resume", "child resume"));

    parent->gameObject_pause();
    takeLog();
    notifications().notify(kSignals.stop);
    // A paused tree is resumed before it is stopped, so a stop hook runs on a live object.
    EXPECT_THAT(takeLog(), ElementsAre("parent resume", "child resume", "child stop", "parent stop"));
    EXPECT_TRUE(notifications().empty());
}

TEST_F(GameObjectTest, UsesTheGivenCentreAndLeavesTheObjectsOwnListenersAlone) {
    // Declared before the actor, so it outlives the object that listens on it.
    QBNotification centre;
    const Signal<> teardown{"kTeardown"};
    const auto step = actor("step", {.teardown = teardown, .notificationsObserver = centre});
    int heard = 0;
    centre.registerListener(teardown, *step, [&] { ++heard; });
    step->gameObject_start();

    // The default centre is not the one this object was given, so its signal must have no effect.
    notifications().notify(teardown);
    EXPECT_FALSE(step->gameObject_isDead());
    centre.notify(teardown);
    centre.notify(teardown);
    EXPECT_TRUE(step->gameObject_isDead());
    // The first notification stops the object, which drops its lifecycle listeners but not the one
    // the test registered for it. That one hears the second notification too.
    EXPECT_EQ(heard, 2);
}

TEST_F(GameObjectTest, InsertingBringsTheChildToTheParentsState) {
    struct Case {
        GameObjectState parent, child;
        std::vector<std::string> hooks;
    };
    // Each row gives the parent's state, the child's state and the hooks needed to bring them
    // together. Some need two steps: a paused child resumes before it stops, and a dead one starts
    // before it pauses.
    for (const auto& [parentState, childState, hooks] : std::vector<Case>{
             {kStateDead, kStateAlive, {"child stop"}},
             {kStateDead, kStatePaused, {"child resume", "child stop"}},
             {kStateAlive, kStateDead, {"child start"}},
             {kStateAlive, kStateAlive, {}},
             {kStateAlive, kStatePaused, {"child resume"}},
             {kStatePaused, kStateDead, {"child start", "child pause"}},
             {kStatePaused, kStateAlive, {"child pause"}},
         }) {
        const auto parent = actorIn(parentState, "parent");
        const auto child = actorIn(childState, "child");
        takeLog();
        parent->gameObject_insert(*child, {.noAutoSync = true});
        EXPECT_EQ(child->gameObject_state(), childState);
        // Inserting the same child again now synchronizes it, and it must not be listed twice.
        parent->gameObject_insert(*child);
        EXPECT_EQ(takeLog(), hooks);
        EXPECT_EQ(parent->gameObject_children().size(), 1u);
    }
}

TEST_F(GameObjectTest, AChildHasOneParentAndNeitherKeepsTheOtherAlive) {
    auto first = std::make_unique<GameObject>();
    GameObject second;
    auto child = std::make_unique<GameObject>();
    second.gameObject_insert(*child);
    // Moving to a new parent takes the child off the old one's list without a warning.
    first->gameObject_insert(*child);
    EXPECT_THAT(second.gameObject_children(), IsEmpty());
    EXPECT_THAT(console, IsEmpty());

    // The child belongs to the other parent by now, so this warns and leaves that link alone.
    second.gameObject_remove(*child);
    EXPECT_EQ(child->gameObject_parent(), first.get());
    // Destroying the parent clears the child's link, which is why removeSelf then finds none
    // instead of following a dead pointer.
    first.reset();
    child->gameObject_removeSelf();
    EXPECT_THAT(console, ElementsAre("WARNING : QBGameObject : remove - no such child",
                                     "WARNING : QBGameObject : removeSelf - no parent"));

    second.gameObject_insert(*child);
    // Destruction works in the other direction too: the child takes itself off its parent's list.
    child.reset();
    EXPECT_THAT(second.gameObject_children(), IsEmpty());
}

TEST_F(GameObjectTest, ChildrenThatJoinDuringAStartAreStartedAndAStopFromTheHookComesAfterIt) {
    const auto parent = actor("parent");
    const auto child = actor("child");
    const auto late = actor("late");
    parent->on["start"] = [&] {
        parent->gameObject_insert(*child);
        // Called while the start is still under way, so it has to wait until the children have
        // started. Otherwise child and late would be left out of the sequence.
        parent->gameObject_stop();
    };
    // Adds to the parent's children while the parent is going through them to start them.
    child->on["start"] = [&] { parent->gameObject_insert(*late); };

    parent->gameObject_start();
    EXPECT_THAT(log,
                ElementsAre("parent start", "child start", "late start", "child stop", "late stop", "parent stop"));
}

TEST_F(GameObjectTest, AStepMayStopAndRemoveItselfInsideItsOwnCallbacks) {
    using Leave = std::function<void()>;
    // Ways for a callback to reach the step: a repeating timer, two tween completions, a tween's
    // start and cancel, and a signal. In the tween with onCancel, stopping can call leave again
    // from within itself, and the stop must still be logged once.
    const std::vector<std::function<void(Actor&, Leave)>> arrangements{
        [](Actor& step, Leave leave) { step.startTimer("leave", 50ms, std::move(leave), Timer::forever); },
        [](Actor& step, Leave leave) {
            step.transitionTo(step, {.x = 9, .time = 50ms, .onComplete = std::move(leave)});
        },
        [](Actor& step, const Leave& leave) {
            step.startTransition(step, {.x = 9, .onStart = leave, .onCancel = leave});
        },
        [](Actor& step, Leave leave) { step.startTransition(step, {.time = 50ms, .onComplete = std::move(leave)}); },
        [](Actor& step, Leave leave) { notifications().registerListener(Signal{"kLeave"}, step, std::move(leave)); },
    };
    for (const auto& arrange : arrangements) {
        // A weak reference, so that the test does not keep the step alive and can see it go.
        const Weak<Actor> step = actorIn(kStateAlive, "step");
        // Due at 200 ms, well after the step has left, so the stop must have cancelled it.
        step->startTimer(200ms, [&] { log.emplace_back("too late"); });
        // Captures a plain pointer, because a Ref held by the callback would itself keep the step
        // alive.
        arrange(*step, [self = step.get()] {
            self->gameObject_stop();
            self->removeSelf();
            // Touches the step after its removal: it has to live until its running callback
            // returns.
            self->x = 1;
        });
        // Matters to the last arrangement; the tween and timer ones need the time advanced below.
        notifications().notify(Signal{"kLeave"});
        advance(1s);
        EXPECT_FALSE(step);
        EXPECT_THAT(takeLog(), ElementsAre("step start", "step stop"));
    }
    // Looks for timers or tweens left behind by any of the arrangements.
    EXPECT_EQ(runtime().liveCounts().timers + runtime().liveCounts().tweens, 0u);
}

TEST_F(GameObjectTest, AChildsHookMayDestroyTheParentThatIsStoppingIt) {
    auto parent = std::make_unique<GameObject>(kSignals);
    const auto child = actor("child");
    parent->gameObject_insert(*child);
    parent->gameObject_start();
    // Destroys the parent while it is still stopping its children inside a notification, so after
    // this hook neither the stop nor the notification may touch it.
    child->on["stop"] = [&] { parent.reset(); };

    notifications().notify(kSignals.stop);
    EXPECT_EQ(parent, nullptr);
    // The child completes its own stop even though the parent that asked for it is gone.
    EXPECT_TRUE(child->gameObject_isDead());
}

}  // namespace
}  // namespace qb

/*
 * Drives a small door machine and compares the log of its hooks with the expected order. The hooks
 * write their name and the visitor passed along with the input. A case can plant a one-time action
 * under a hook's name, to send inputs, throw or destroy the machine from inside a running
 * transition.
 */
#include <gmock/gmock.h>

#include "qbkitlibrary/runtime/StateMachine.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Door { shut, open, broken, undescribed };
enum class Action { push, pull, knock, kick };
using DoorMachine = StateMachine<Door, Action, std::string>;

class StateMachineTest : public testing::Test {
protected:
    DoorMachine::Hook note(const std::string& hook) {
        // The action is taken out of the map before it runs, so it runs once even if the same hook
        // is reached again from within. It may destroy the machine and this closure with it, so
        // nothing captured is used afterwards.
        return [this, hook](const std::string& visitor) {
            log.push_back(hook + " " + visitor);
            if (const auto action = once.extract(hook)) action.mapped()();
        };
    }

    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> once;
    // The open state has no exit hook, the broken state has neither hooks nor transitions, and
    // kick has no transition hook, so those steps leave no trace in the log.
    std::unique_ptr<DoorMachine> door = std::make_unique<DoorMachine>(DoorMachine::Description{
        .initialState = Door::shut,
        .initialParameters = {"nobody"},
        .states = {
            {Door::shut,
             {.onEnter = note("enter shut"),
              .onExit = note("exit shut"),
              .transitionTable = {{Action::push, {Door::open, note("swing")}},
                                  {Action::knock, {Door::shut, note("knock")}},
                                  {Action::kick, Door::broken}}}},
            {Door::open, {.onEnter = note("enter open"), .transitionTable = {{Action::pull, Door::shut}}}},
            {Door::broken, {}},
        }});
};

TEST_F(StateMachineTest, StandsInItsFirstStateUntilResetEntersIt) {
    EXPECT_THAT(log, IsEmpty());
    // Construction runs no hooks. A reset leaves and enters the first state even when already in
    // it, using the initial parameters if none are given.
    door->resetState();
    door->resetState("Ann");
    EXPECT_THAT(log, ElementsAre("exit shut nobody", "enter shut nobody", "exit shut Ann", "enter shut Ann"));
}

TEST_F(StateMachineTest, RunsExitTransitionAndEntryHooksAndChangesStateBeforeTheLast) {
    // The state changes between the transition hook and the entry hook, so "swing" still sees the
    // old one.
    once["swing"] = [&] { EXPECT_EQ(door->state(), Door::shut); };
    once["enter open"] = [&] { EXPECT_EQ(door->state(), Door::open); };
    door->transitionWithInput(Action::knock, "Ann");
    // The shut state has no entry for pull, so this input is ignored without a hook or an error.
    door->transitionWithInput(Action::pull, "Bob");
    door->transitionWithInput(Action::push, "Cy");
    EXPECT_THAT(
        log, ElementsAre("exit shut Ann", "knock Ann", "enter shut Ann", "exit shut Cy", "swing Cy", "enter open Cy"));

    std::pair<Door, Door> move;
    door->setState(
        Door::broken,
        [&](const std::string&, Door from, Door to) {
            move = {from, to};
        },
        "Di");
    door->transitionWithInput(Action::push, "Di");
    EXPECT_EQ(move, std::pair(Door::open, Door::broken));
    EXPECT_EQ(door->state(), Door::broken);
    // A state without a description is refused with an error instead of being entered.
    EXPECT_THROW(door->loadState(Door::undescribed), Error);
}

TEST_F(StateMachineTest, InputsDuringATransitionWaitTheirTurnButThoseDuringAResetDoNot) {
    once["swing"] = [&] {
        // Queued until the push is complete, the inputs then meet the open state. The first kick
        // has no entry there, pull shuts the door, and the second kick breaks it. Handled at once,
        // the first kick would have met the shut state.
        for (const Action action : {Action::kick, Action::pull, Action::kick}) door->transitionWithInput(action, "Bob");
    };
    door->transitionWithInput(Action::push, "Ann");
    EXPECT_THAT(log, ElementsAre("exit shut Ann", "swing Ann", "enter open Ann", "enter shut Bob", "exit shut Bob"));

    once["enter shut"] = [&] {
        // A reset does not queue inputs, so the door is already open when this call returns.
        door->transitionWithInput(Action::push, "Cy");
        EXPECT_EQ(door->state(), Door::open);
    };
    door->resetState();
    EXPECT_THAT(once, IsEmpty());
}

TEST_F(StateMachineTest, SurvivesAHookThatThrowsOrDestroysIt) {
    once["swing"] = [] { throw Error("stuck"); };
    // After the throw the door is still shut and accepts the next push, so the failed transition
    // does not leave it blocked.
    EXPECT_THROW(door->transitionWithInput(Action::push, "Ann"), Error);
    log.clear();

    once["swing"] = [&] {
        // This input is queued, then lost with the machine: neither "enter open" nor the pull
        // appears in the log.
        door->transitionWithInput(Action::pull, "Cy");
        door.reset();
    };
    door->transitionWithInput(Action::push, "Bob");
    EXPECT_THAT(log, ElementsAre("exit shut Bob", "swing Bob"));
}

}  // namespace
}  // namespace qb

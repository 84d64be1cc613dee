#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A table-driven state machine. `Params` are the values, if any, that travel with an input to the hooks.
///
///     StateMachine<Door, Action> machine_{{
///         .initialState = Door::shut,
///         .states = {
///             {Door::shut, {.transitionTable = {{Action::push, {Door::open, [this] { creak(); }}}}}},
///             {Door::open, {.onEnter = [this] { letIn(); }, .transitionTable = {{Action::pull, Door::shut}}}},
///         },
///     }};
///
/// A new machine stands in its initial state without having entered it. A hook may destroy the machine.
template <class State, class Input, class... Params>
class StateMachine {
public:
    using Hook = std::function<void(const Params&...)>;
    using TransitionHook = std::function<void(const Params&..., State from, State to)>;

    /// Where an input leads, and what runs on the way: either kind of hook will do.
    struct Transition {
        Transition(State next, TransitionHook hook = {}) : state(next), onTransition(std::move(hook)) {}
        Transition(State next, std::invocable<const Params&...> auto hook)
            : Transition(next, [hook](const Params&... params, State, State) { hook(params...); }) {}

        State state;
        TransitionHook onTransition;
    };

    struct StateRecord {
        Hook onEnter;
        Hook onExit;
        std::map<Input, Transition> transitionTable;
    };

    struct Description {
        State initialState{};
        std::tuple<Params...> initialParameters{};
        std::map<State, StateRecord> states;
    };

    explicit StateMachine(Description description)
        : StateMachine(std::make_shared<const Description>(std::move(description))) {}

    /// A machine over a description that many machines share.
    template <std::same_as<const Description> Shared>
    explicit StateMachine(std::shared_ptr<Shared> description) : description_(std::move(description)) {
        loadState(description_->initialState);
    }

    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine() = default;

    /// The current state; during a transition hook, still the one being left.
    State state() const { return current_->first; }
    /// Whether an input is being handled, so that further inputs are queued.
    bool machineIsOnTransition() const { return onTransition_; }

    /// Follows the current state's entry for the input, if any: at once, or after the running transition.
    void transitionWithInput(Input input, const Params&... params) {
        queue_.emplace_back(input, std::tuple<Params...>{params...});
        if (onTransition_) return;

        const Weak<Owner> alive = life_;
        onTransition_ = true;
        try {
            for (std::size_t next = 0; alive && next < queue_.size(); ++next) handle(std::move(queue_[next]));
        } catch (...) {
            if (alive) endTransitions();
            throw;
        }
        if (alive) endTransitions();
    }

    /// Exits the current state, runs the hook and enters the given state, at once even during a transition.
    void setState(State next, const TransitionHook& onTransition, const Params&... params) {
        const auto keepHooks = description_;
        const Weak<Owner> alive = life_;
        const State from = state();
        exitState(params...);
        if (alive && onTransition) onTransition(params..., from, next);
        if (!alive) return;
        loadState(next);
        enterState(params...);
    }
    void setState(State next, const Params&... params) { setState(next, TransitionHook{}, params...); }

    /// Exits the current state and enters the initial one, with the description's initial parameters.
    void resetState() {
        const auto description = description_;
        std::apply([&](const Params&... params) { setState(description->initialState, params...); },
                   description->initialParameters);
    }
    /// Exits the current state and enters the initial one.
    void resetState(const Params&... params) requires(sizeof...(Params) > 0) {
        setState(description_->initialState, params...);
    }

    /// Makes the state the current one without running any hook.
    void loadState(State state) {
        const auto found = description_->states.find(state);
        expect(found != description_->states.end(),
               "ERROR : QBUtil :  loadMachineState - Attempt to transition to nil state.");
        current_ = &*found;
    }

    /// Runs the current state's entry hook.
    void enterState(const Params&... params) { run(current_->second.onEnter, params...); }
    /// Runs the current state's exit hook.
    void exitState(const Params&... params) { run(current_->second.onExit, params...); }

private:
    using PendingInput = std::pair<Input, std::tuple<Params...>>;

    void run(const Hook& hook, const Params&... params) const {
        const auto keepHooks = description_;
        if (hook) hook(params...);
    }

    void handle(PendingInput pending) {
        const auto& table = current_->second.transitionTable;
        const auto entry = table.find(pending.first);
        if (entry == table.end()) return;
        std::apply(
            [&](const Params&... params) { setState(entry->second.state, entry->second.onTransition, params...); },
            pending.second);
    }

    void endTransitions() {
        queue_.clear();
        onTransition_ = false;
    }

    std::shared_ptr<const Description> description_;
    const std::pair<const State, StateRecord>* current_ = nullptr;
    std::vector<PendingInput> queue_;
    bool onTransition_ = false;
    Owner life_;
};

}  // namespace qb

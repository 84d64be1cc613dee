#pragma once

#include <map>

#include "qbkitlibrary/ui/buttons/PushButton.hpp"
#include "qbkitlibrary/ui/style/StateId.hpp"

namespace qb {

/// One state of a state button.
struct ButtonState {
    std::optional<StateId> state;  ///< Its key: a truth value or a name.
    PushButtonParams button;
};

/// One push button for each state, of which the current one shows; centred on its position. A tap changes nothing by
/// itself: the state's callback does.
class StateButton : public Group {
public:
    /// Shows the initial state or, when there is none such, the first.
    StateButton(std::vector<ButtonState> states, const StateId& initialState);

    /// Shows the state of that key or position; one that names none changes nothing.
    void setState(const StateId& indexOrState);
    /// Shows the next state, the first after the last.
    void goToNextState() { showRelative(1); }
    /// Shows the previous state, the last before the first.
    void goToPreviousState() { showRelative(-1); }

    /// The position of the state that shows, from 1; 0 in a button without states.
    int currentStateIndex() const { return currentStateIndex_; }
    /// Its key, if it has one: `currentState() == StateId(true)`.
    std::optional<StateId> currentState() const;
    Ref<PushButton> currentStateButton() const { return getButtonForState(currentStateIndex_); }
    /// The push button of a state, shown or not; null when there is no such state.
    Ref<PushButton> getButtonForState(const StateId& indexOrState) const;
    const std::vector<Ref<PushButton>>& buttons() const { return buttons_; }
    /// The position of each key's state; of two states with one key, the later.
    const std::map<StateId, int>& states() const { return states_; }
    /// The state that it was built to show, as it was given.
    const StateId& initialState() const { return initialState_; }

    /// Makes every state's button forget its press, drag and release callbacks.
    void removeTouchListeners();

private:
    std::optional<std::size_t> find(const StateId& indexOrState) const;
    void showRelative(int step);

    std::vector<Ref<PushButton>> buttons_;
    std::map<StateId, int> states_;
    StateId initialState_;
    int currentStateIndex_ = 0;
};

namespace QBStateButton {

inline Ref<StateButton> newButton(std::vector<ButtonState> states, const StateId& initialState = 1) {
    return make<StateButton>(std::move(states), initialState);
}

}  // namespace QBStateButton
}  // namespace qb

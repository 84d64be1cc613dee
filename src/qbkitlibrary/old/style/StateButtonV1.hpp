#pragma once

#include <map>

#include "qbkitlibrary/old/widget/Button.hpp"
#include "qbkitlibrary/ui/style/StateId.hpp"

namespace qb::old {

/// A state button of the first widget library's push buttons: one for each state, of which the current one shows.
class StateButtonV1 : public Group {
public:
    StateButtonV1() { anchorChildren = true; }

    /// Adds a state after the others, perhaps under a key. The first one shows until another is set.
    void addState(const std::optional<StateId>& key, Ref<widget::Button> button);

    /// Shows the state of that key or position; one that names none changes nothing.
    void setState(const StateId& indexOrState);
    /// Shows the next state, the first after the last.
    void goToNextState() { setState(current_ == numStates() ? 1 : current_ + 1); }
    /// Shows the previous state, the last before the first.
    void goToPreviousState() { setState(current_ == 1 ? numStates() : current_ - 1); }

    /// Counted from 1; 0 while there are no states.
    int currentStateIndex() const { return buttons_.empty() ? 0 : current_; }
    /// The key of the state that shows, if it was given one.
    std::optional<StateId> currentState() const;

    /// The push button of a state, shown or not; null when there is no such state.
    Ref<widget::Button> getButtonForState(const StateId& indexOrState) const;
    Ref<widget::Button> currentStateButton() const { return getButtonForState(current_); }
    /// Makes every state's button forget its press, drag and release callbacks.
    void removeTouchListeners();

private:
    int numStates() const { return static_cast<int>(buttons_.size()); }
    /// Counted from 1; 0 when there is no such state.
    int positionOfState(const StateId& indexOrState) const;

    std::vector<Ref<widget::Button>> buttons_;
    std::vector<std::optional<StateId>> keys_;
    std::map<StateId, int> positions_;
    int current_ = 1;
};

}  // namespace qb::old

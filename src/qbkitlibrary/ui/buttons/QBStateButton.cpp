#include "qbkitlibrary/ui/buttons/QBStateButton.hpp"

namespace qb {

StateButton::StateButton(std::vector<ButtonState> states, const StateId& initialState) {
    anchorChildren = true;
    for (ButtonState& state : states) {
        buttons_.push_back(emplace<PushButton>(std::move(state.button)));
        keys_.push_back(std::move(state.state));
    }
    setState(find(initialState) ? initialState : 1);
}

void StateButton::setState(const StateId& indexOrState) {
    const auto shown = find(indexOrState);
    if (!shown) return;
    for (const auto& button : buttons_) button->isVisible = button == buttons_[*shown];
    currentStateIndex_ = static_cast<int>(*shown) + 1;
}

std::optional<StateId> StateButton::currentState() const {
    const auto shown = find(currentStateIndex_);
    return shown ? keys_[*shown] : std::nullopt;
}

Ref<PushButton> StateButton::getButtonForState(const StateId& indexOrState) const {
    const auto found = find(indexOrState);
    return found ? buttons_[*found] : nullptr;
}

void StateButton::removeTouchListeners() {
    for (const auto& button : buttons_) button->removeTouchListeners();
}

// Of two states with one key, the later counts.
std::optional<std::size_t> StateButton::find(const StateId& indexOrState) const {
    const int* index = std::get_if<int>(&indexOrState);
    for (std::size_t slot = keys_.size(); slot-- > 0;) {
        if (index ? *index == static_cast<int>(slot) + 1 : keys_[slot] == indexOrState) return slot;
    }
    return std::nullopt;
}

void StateButton::showRelative(int step) {
    const int count = static_cast<int>(buttons_.size());
    if (count > 0) setState((currentStateIndex_ - 1 + step + count) % count + 1);
}

}  // namespace qb

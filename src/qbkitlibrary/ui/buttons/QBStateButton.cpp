#include "qbkitlibrary/ui/buttons/QBStateButton.hpp"

namespace qb {

StateButton::StateButton(std::vector<ButtonState> states, const StateId& initialState) : initialState_(initialState) {
    anchorChildren = true;
    for (ButtonState& state : states) {
        state.button.stateButton = this;
        state.button.state = state.state;
        buttons_.push_back(emplace<PushButton>(std::move(state.button)));
        if (state.state) states_[*state.state] = static_cast<int>(buttons_.size());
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
    return shown ? buttons_[*shown]->state() : std::nullopt;
}

Ref<PushButton> StateButton::getButtonForState(const StateId& indexOrState) const {
    const auto found = find(indexOrState);
    return found ? buttons_[*found] : nullptr;
}

void StateButton::removeTouchListeners() {
    for (const auto& button : buttons_) button->removeTouchListeners();
}

std::optional<std::size_t> StateButton::find(const StateId& indexOrState) const {
    const int* index = std::get_if<int>(&indexOrState);
    const auto keyed = index ? states_.end() : states_.find(indexOrState);
    const int position = index ? *index : keyed == states_.end() ? 0 : keyed->second;
    if (position < 1 || position > static_cast<int>(buttons_.size())) return std::nullopt;
    return static_cast<std::size_t>(position - 1);
}

void StateButton::showRelative(int step) {
    const int count = static_cast<int>(buttons_.size());
    if (count > 0) setState((currentStateIndex_ - 1 + step + count) % count + 1);
}

}  // namespace qb

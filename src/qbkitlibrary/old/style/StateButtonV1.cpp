#include "qbkitlibrary/old/style/StateButtonV1.hpp"

namespace qb::old {

void StateButtonV1::addState(const std::optional<StateId>& key, Ref<widget::Button> button) {
    button->isVisible = buttons_.empty();
    buttons_.push_back(add(std::move(button)));
    keys_.push_back(key);
    if (key) positions_[*key] = numStates();
    positions_[numStates()] = numStates();
}

void StateButtonV1::setState(const StateId& indexOrState) {
    const int position = positionOfState(indexOrState);
    if (position == 0) return;
    currentStateButton()->isVisible = false;
    current_ = position;
    currentStateButton()->isVisible = true;
}

std::optional<StateId> StateButtonV1::currentState() const {
    return keys_.empty() ? std::nullopt : keys_[static_cast<std::size_t>(current_ - 1)];
}

Ref<widget::Button> StateButtonV1::getButtonForState(const StateId& indexOrState) const {
    const int position = positionOfState(indexOrState);
    return position == 0 ? nullptr : buttons_[static_cast<std::size_t>(position - 1)];
}

void StateButtonV1::removeTouchListeners() {
    for (const auto& button : buttons_) button->onPress = button->onDrag = button->onRelease = nullptr;
}

int StateButtonV1::positionOfState(const StateId& indexOrState) const {
    const auto found = positions_.find(indexOrState);
    return found == positions_.end() ? 0 : found->second;
}

}  // namespace qb::old

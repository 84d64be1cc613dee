#pragma once

#include <map>
#include <string>

#include "qbkitlibrary/runtime/GameObjectCallbacks.hpp"
#include "qbkitlibrary/ui/framework/QBButton.hpp"

namespace qb {

class ButtonMultiState;

struct ButtonMultiStateParams {
    double width = 0;  ///< Of the touch area; both are required.
    double height = 0;
    std::string initialState;
    /// Each builds a base, such as `ButtonBaseOld`, and not a button that has a touch area of its own.
    std::map<std::string, std::function<Ref<ButtonBase>(ButtonMultiState&)>> stateBuilders;
    ButtonCallback onEvent;  ///< Heard while the state is a `ButtonBaseBasic`.
    GameObjectConfig gameObject;
};

/// One touch area over one base at a time, whose looks and actions it uses. A touch lasts across a change of state.
class ButtonMultiState : public ButtonBase, public ConfiguredGameObject {
public:
    explicit ButtonMultiState(const ButtonMultiStateParams& params);

    /// Builds the base of a state in place of the present one.
    void setState(const std::string& stateName);

    const std::string& currentState() const { return currentState_; }
    const Ref<ButtonBase>& current() const { return current_; }
    QBButton& qbbutton() const { return *qbbutton_; }

private:
    ButtonCallback forwarded(ButtonCallback ButtonActions::*action);
    ButtonCallback forwarded(ButtonCallback ButtonGraphics::*change, ButtonCallback ButtonGraphics::*steady);

    decltype(ButtonMultiStateParams::stateBuilders) stateBuilders_;
    Ref<Group> contentGroup_ = emplace<Group>();
    Ref<QBButton> qbbutton_;
    std::string currentState_;
    Ref<ButtonBase> current_;
};

}  // namespace qb

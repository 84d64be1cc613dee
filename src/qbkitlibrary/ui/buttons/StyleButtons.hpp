#pragma once

#include "qbkitlibrary/ui/buttons/QBStateButton.hpp"
#include "qbkitlibrary/ui/style/StyleRef.hpp"

namespace qb {

struct ButtonParams {
    std::optional<StateId> state;  ///< In a state button, the key of this state.
    std::string id = "bt";
    StyleRef<ButtonStyle> style = 1;
    std::string label;
    double x = 0;
    double y = 0;
    /// These five in place of the style's; in a state button, the style's win.
    std::optional<double> width, height, labelWidth, labelHeight;
    std::optional<TextAlign> labelAlign;
    ButtonHandler onPress, onRelease, onDrag, onEvent;  ///< Each takes a `ButtonEvent`, or nothing.
    ExtraContent extraContent;
    StyleSheetRef styleSheet;
};

struct StateButtonParams {
    std::vector<ButtonParams> states;
    StateId initialState = 1;
    double x = 0;
    double y = 0;
};

namespace QBStyle {

/// The options of a push button in that style: its sheet loaded, its frames found and, with two frames, its size set.
PushButtonParams getButtonParamsForStyle(const StyleRef<ButtonStyle>& style, const StyleSheetRef& styleSheet = {});

/// A push button in a style of the sheet.
Ref<PushButton> newButton(const ButtonParams& params = {});
/// A state button with one such push button for each state.
Ref<StateButton> newStateButton(const StateButtonParams& params = {});

}  // namespace QBStyle
}  // namespace qb

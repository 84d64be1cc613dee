#pragma once

#include "qbkitlibrary/old/widget/Button.hpp"
#include "qbkitlibrary/old/widget/ScrollView.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

// The parameters in which the first style factory differs from the current one.
namespace qb::old {

class QBStyleV1;

struct GradientParamsV1 {
    StyleRef<GradientStyle> style = 1;
    double width = screenAtLoad<QBStyleV1>().screenWidth;
    double height = screenAtLoad<QBStyleV1>().screenHeight;
    StyleSheetRef styleSheet;
};

struct ButtonParamsV1 {
    std::optional<StateId> state;  ///< In a state button, the key of this state.
    std::string id = "bt";
    StyleRef<ButtonStyle> style = 1;
    std::string label;
    double x = screenAtLoad<QBStyleV1>().centerX;
    double y = screenAtLoad<QBStyleV1>().centerY;
    double labelWidth = 0;
    double labelHeight = 0;
    /// The point of the label that lies at the style's label offset. A style's `labelAlign` wins over it.
    ReferencePoint labelReferencePoint = ReferencePoint::center;
    widget::ButtonCallback onPress, onRelease, onReleaseOutside, onDrag, onEvent;
    StyleSheetRef styleSheet;
};

struct StateButtonParamsV1 {
    std::vector<ButtonParamsV1> states;  ///< Their positions, reference points and `onReleaseOutside` are not used.
    StateId initialState = 1;
    double x = 0;
    double y = 0;
};

struct ScrollViewParamsV1 {
    StyleRef<ScrollViewStyle> style = 1;
    double left = screenAtLoad<QBStyleV1>().screenLeft;
    double top = screenAtLoad<QBStyleV1>().screenTop;
    double width = screenAtLoad<QBStyleV1>().screenWidth;
    double height = screenAtLoad<QBStyleV1>().screenHeight;
    widget::ScrollViewOptions options;  ///< Whatever else the view takes. Its background and mask are the style's.
    StyleSheetRef styleSheet;
};

}  // namespace qb::old

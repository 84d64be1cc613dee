#pragma once

#include <functional>
#include <vector>

#include "game/config/Constants.hpp"

namespace mellotop {

struct PanelTab {
    std::string styleStem;  ///< "base" for the styles "baseTabButtonNotSelected" and "baseTabButtonSelected".
    std::function<Ref<DisplayObject>()> newPicker;
};

/// How far below the top of the screen a tab panel's origin comes to rest, with its tabs against that edge.
inline constexpr double tabPanelDrop = 60;

/// Where a tab panel's box lies against the panel's origin.
enum class PanelBox {
    kCentred,      ///< Centred on it.
    kTopOnOrigin,  ///< Hanging from it by its top edge.
};

/// A box across the screen with a row of tabs and, under them, the picker of the selected one. The row begins
/// `tabsLeft` points left of the origin.
Ref<Group> newTabPanel(const std::vector<PanelTab>& tabs, double tabsLeft, PanelBox box);

}  // namespace mellotop

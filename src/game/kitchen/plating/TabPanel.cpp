/*
 * Puts a box behind a tab view whose buttons and pickers both come from the same list of tabs.
 */
#include "game/kitchen/plating/TabPanel.hpp"

#include "game/config/QBAudioConfig.hpp"
#include "qbkitlibrary/ui/lists/QBTabView.hpp"
#include "qbkitlibrary/ui/panels/Panels.hpp"

namespace mellotop {

Ref<Group> newTabPanel(const std::vector<PanelTab>& tabs, double tabsLeft, PanelBox box) {
    // The content callback keeps its own copy of `tabs`, since the caller's list may be a
    // temporary, and its index counts from 1.
    TabViewParams view{
        .buttonViewParams = {.x = -tabsLeft, .y = -tabPanelDrop},
        .buttonOffset = {5, 0},
        .contentViewParams = {.y = 28},
        .contentCallback = [tabs](int index) { return tabs[static_cast<std::size_t>(index - 1)].newPicker(); },
        .ignoreReferencePoint = true,
    };
    // Buttons are added in the order of `tabs`, which keeps button n matched to picker n.
    for (const PanelTab& tab : tabs) {
        view.buttons.push_back({.defaultStyle = tab.styleStem + "TabButtonNotSelected",
                                .selectedStyle = tab.styleStem + "TabButtonSelected",
                                .sound = sounds::kSFXButtonGeneric});
    }
    constexpr double boxHeight = 140;
    auto panel = newGroup();
    // The extra 40 points put the box's sides 20 beyond each screen edge. For `kTopOnOrigin` its
    // centre drops by 70, half its height.
    panel->insert(QBStyle::newBox({.style = "defaultBox",
                                   .x = 0,
                                   .y = box == PanelBox::kTopOnOrigin ? boxHeight / 2 : 0,
                                   .width = screen().screenWidth + 40,
                                   .height = boxHeight}));
    panel->insert(newTabView(view));
    return panel;
}

}  // namespace mellotop

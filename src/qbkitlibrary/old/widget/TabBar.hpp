#pragma once

#include "engine/display/Text.hpp"
#include "qbkitlibrary/old/widget/Theme.hpp"
#include "qbkitlibrary/old/widget/Widget.hpp"

namespace qb::old::widget {

class Tab;

struct TabOptions {
    std::optional<std::string> id;  ///< By default, the tab's number.
    std::string label;
    std::string font;
    double size = 10;
    Color labelColor = Color::bytes(124, 124, 124);
    std::string up;    ///< The icon of the unselected tab.
    std::string down;  ///< The icon of the selected tab; by default, the same.
    double width = 32;
    double height = 32;
    double cornerRadius = 4;
    bool disableOverlay = false;
    bool selected = false;
    std::function<void(Tab&)> onPress;
    Directory baseDir = Directory::resources;
};

struct TabBarOptions {
    std::string style;
    std::string id = "widget_tabBar";
    double left = 0;
    double top = 0;
    TabBarLook look;
    std::vector<TabOptions> buttons;
    double maxTabWidth = 120;
    Directory baseDir = Directory::resources;
};

/// An icon over a label, on a plate that shows while the tab is selected.
class Tab : public Group {
public:
    Tab(const TabOptions& options, int number, Size area);

    std::string id;
    std::function<void(Tab&)> onPress;

    bool selected() const { return selected_; }
    /// Changes this tab's look and no other's.
    void setSelected(bool selected);
    /// What a touch on the tab does: the tab becomes its bar's only selected one, and hears of it.
    void onSelection();

private:
    Color labelColor_;
    bool hideOverlay_;
    bool selected_ = false;
    Ref<DisplayObject> overlay_, up_, down_;
    Ref<Text> label_;
};

/// A bar with a centred row of tabs, of which a press selects one. Its position is its top-left corner.
class TabBar : public Widget {
public:
    explicit TabBar(const TabBarOptions& options);

    const std::vector<Ref<Tab>>& buttons() const { return tabs_; }
    void deselectAll();
    /// Selects the tab with that number, counted from 1. Any other number leaves none selected, with a warning.
    void pressButton(int index, bool invokeListener = true);
    /// The same as `pressButton`.
    void makeTabActive(int index, bool invokeListener = true) { pressButton(index, invokeListener); }

private:
    void addBackground(const TabBarOptions& options, Size size);
    void addTabs(const TabBarOptions& options, Size size);

    std::vector<Ref<Tab>> tabs_;
};

}  // namespace qb::old::widget

#pragma once

#include "qbkitlibrary/audio/SoundInfo.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/ui/lists/Axis.hpp"

namespace qb {

class QBTabView;

struct TabDescription {
    std::string label;
    StyleRef<ButtonStyle> defaultStyle;
    StyleRef<ButtonStyle> selectedStyle;
    SoundRef sound;              ///< Plays at a tap.
    ButtonParams defaultParams;  ///< Whatever else the button of each state is to have.
    ButtonParams selectedParams;
};

struct TabViewParams {
    struct ButtonView {
        double x = 0;
        double y = 0;
        Axis orientation = Axis::horizontal;
        int zIndex = 2;  ///< Its position among the tab view's children.
        ImageReference backgroundImage;
    };
    struct ContentView {
        double x = 0;
        double y = 0;
        int zIndex = 1;
        ImageReference backgroundImage;
    };
    struct Callbacks {
        Handler<QBTabView&, DisplayObject&> onInsert;  ///< A page has been shown.
        Handler<QBTabView&, DisplayObject&> onRemove;  ///< A page is about to be removed.
    };

    std::vector<TabDescription> buttons;
    ButtonView buttonViewParams;
    Point buttonOffset;  ///< The gap between tabs.
    ContentView contentViewParams;
    std::function<Ref<DisplayObject>(int index)> contentCallback;  ///< Builds a page, or refuses the change with null.
    int initialContentIndex = 1;
    bool ignoreReferencePoint = false;  ///< Pages keep their anchor, in place of their top-left corner.
    Callbacks callbacks;
};

/// A strip of tabs, counted from 1, and the page of the selected one. Each change builds the page anew.
class QBTabView : public Group {
public:
    explicit QBTabView(const TabViewParams& params);

    /// Asks for a page and, if one is given, selects its tab and shows it.
    void setContentIndex(int index);
    /// The page that shows, or null.
    const Ref<DisplayObject>& getContent() const { return content_; }
    /// Selects a tab and leaves the page as it is.
    void selectButton(int index) { deselectAllButtons(index); }
    /// Leaves no tab selected but that one, which comes to the front.
    void deselectAllButtons(int selectedIndex = 0);
    /// Shows a page in place of the one that shows.
    void insertTabViewContent(const Ref<DisplayObject>& page);
    /// Removes the page that shows.
    void removeTabViewContent();

    Group& contentView() const { return *contentView_; }
    Group& buttonView() const { return *buttonView_; }
    const std::vector<Ref<StateButton>>& buttons() const { return buttons_; }

private:
    Ref<Group> addArea(Point position, int zIndex, const ImageReference& background);
    Ref<StateButton> newTab(const TabDescription& tab, int index, bool isSelected);

    std::function<Ref<DisplayObject>(int)> contentCallback_;
    TabViewParams::Callbacks callbacks_;
    bool ignoreReferencePoint_;
    Ref<Group> contentView_;
    Ref<Group> buttonView_;
    std::vector<Ref<StateButton>> buttons_;
    Ref<DisplayObject> content_;
};

/// A tab view on top of the stage.
inline Ref<QBTabView> newTabView(const TabViewParams& params) { return make<QBTabView>(params); }

}  // namespace qb

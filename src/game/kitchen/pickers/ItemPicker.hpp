#pragma once

#include <functional>

#include "game/kitchen/GameConstants.hpp"

namespace mellotop {

class PagedRow;

/// What tells the pickers of flavours, pans and toppings apart.
struct PickerLayout {
    std::string title;
    std::string headerStyle = "defaultHeader";
    std::string listStyle = "ingredientsTableView";
    bool hasCookBookButton = false;
    int columnsPerPage = 4;
    int rowsPerPage = 2;
    double height = 160;
    double listX = 0;  ///< Where the focused page lies, from the band's centre.
    double maskScaleX = 1;
    /// Whether the mask widens with a screen wider than 2:3, as the columns spread with it: a mask narrowed below its
    /// own width would otherwise cut the outer columns there.
    bool maskWidensWithScreen = false;
};

/// A title and a band of captioned buttons that come in at the top of the screen. It lies at the screen's origin and
/// shows nothing until `startAnimation`; make it a game-object child of its step.
class ItemPicker : public Group, public GameObject {
public:
    struct Item {
        Ref<DisplayObject> button;
        std::string name;
        Ref<DisplayObject> badge;  ///< May be null.
    };
    /// Builds the item at a position, counted from 0, when its page comes near the screen.
    using ItemBuilder = std::function<Item(std::size_t position)>;

    explicit ItemPicker(PickerLayout layout);

    /// Fills the band, column by column and page by page. Call it once.
    void setItems(std::size_t count, ItemBuilder buildItem);
    PagedRow& pages() const { return *pages_; }

    /// Drops the band, slides the title in and then fades the recipe-book button in.
    void startAnimation(std::function<void()> onTitleArrived = {});
    /// Raises the band and fades the rest out.
    void endAnimation(std::function<void()> onFaded);

private:
    void addCookBookButton();
    Ref<Group> newPage(int page) const;
    double raisedY() const;

    PickerLayout layout_;
    std::size_t count_ = 0;
    ItemBuilder buildItem_;
    Ref<DisplayObject> header_, cookBookButton_;
    Ref<Group> band_;
    Ref<PagedRow> pages_;
};

}  // namespace mellotop

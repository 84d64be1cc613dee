/*
 * Builds the buttons for plates or for layer counts and announces each press as an `Item`, leaving
 * the effect to whoever listens.
 */
#include "game/kitchen/plating/BaseTableViews.hpp"

#include "game/kitchen/plating/RowPicker.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"

namespace mellotop::BaseTableViews {

Ref<DisplayObject> newPicker(Type type) {
    const bool isBase = type == Type::kBase;
    const auto names = isBase ? std::vector<std::string>{"default", "gold", "green", "pink", "red"}
                              : std::vector<std::string>{"one", "two", "three"};
    // The names are captured by value, as pages can be built after this function has returned.
    return newRowPicker(static_cast<int>(names.size()), [=](int index) {
        // Positions count from 1 and the vector from 0: plate 2 is "gold", styled
        // "goldBaseButton".
        const Item item{index, type, names[static_cast<std::size_t>(index - 1)]};
        return QBStyle::newButton({.style = item.name + (isBase ? "BaseButton" : "LayerButton"),
                                   .onPress = [item] { notifications().notify(kClickedItem, item); }});
    });
}

}  // namespace mellotop::BaseTableViews

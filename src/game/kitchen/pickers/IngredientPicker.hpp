#pragma once

#include <vector>

#include "game/catalogues/Ingredient.hpp"
#include "game/kitchen/pickers/ItemPicker.hpp"

namespace qb {
class StateButton;
}

namespace mellotop {

struct IngredientChoices {
    std::vector<Ingredient> order;
    std::string lockedAction;                ///< Reported under "LockedItem" when a locked one is tapped.
    std::function<void(Ingredient)> onPick;  ///< The picker has played the sound already.
};

/// A picker of ingredients. Those not yet earned wear a lock, which comes off as they are unlocked while it is started.
class IngredientPicker : public ItemPicker {
public:
    IngredientPicker(PickerLayout layout, IngredientChoices choices);

private:
    struct Cell {
        Ingredient ingredient;
        Ref<StateButton> button;
        Ref<DisplayObject> lock;
    };

    void onStart() override;
    void onStop() override;

    Item newItem(Ingredient ingredient);
    void updateLockedItems();
    void itemButtonEvent(Ingredient ingredient);
    void lockedButtonEvent(Ingredient ingredient);
    void facebookButtonEvent(Ingredient ingredient);

    IngredientChoices choices_;
    std::vector<Cell> cells_;
};

}  // namespace mellotop

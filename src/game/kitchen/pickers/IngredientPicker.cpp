/*
 * Turns a list of ingredients into the picker's items, each a two-state button with a lock image
 * over it. Items are built on demand through `newItem`, which also stores a cell, so `cells_`
 * grows as pages are built. Between start and stop a listener walks those cells when an unlock is
 * announced. A release on an unlocked button plays a sound and goes to `onPick`; on a locked one
 * it leads to a share or to an analytics hit.
 */
#include "game/kitchen/pickers/IngredientPicker.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/config/Social.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

IngredientPicker::IngredientPicker(PickerLayout layout, IngredientChoices choices)
    : ItemPicker(std::move(layout)), choices_(std::move(choices)) {
    // The builder reads the member `choices_`, since the parameter `choices` has been moved from
    // by now.
    setItems(choices_.order.size(), [this](std::size_t position) { return newItem(choices_.order[position]); });
}

void IngredientPicker::onStart() {
    notifications().registerListener(ingredientUnlockedNotification, *this, [this] { updateLockedItems(); });
}

void IngredientPicker::onStop() { notifications().deregister(ingredientUnlockedNotification, *this); }

ItemPicker::Item IngredientPicker::newItem(Ingredient ingredient) {
    const IngredientManager& catalogue = ingredientManager();
    const bool isUnlocked = catalogue.isIngredientUnlocked(ingredient);
    const ButtonParams unlocked{.state = "unlocked",
                                .style = catalogue.getIngredientUnlockedStyle(ingredient),
                                .onRelease = [this, ingredient] { itemButtonEvent(ingredient); },
                                .onDrag = releaseFocusOutside};
    const ButtonParams locked{.state = "locked",
                              .style = catalogue.getIngredientLockedStyle(ingredient),
                              .onRelease = [this, ingredient] { lockedButtonEvent(ingredient); },
                              .onDrag = releaseFocusOutside};
    const auto button =
        QBStyle::newStateButton({.states = {unlocked, locked}, .initialState = isUnlocked ? "unlocked" : "locked"});
    const auto lock = QBStyle::newImage(
        {sheets::general, catalogue.isIngredientUnlockByFacebook(ingredient) ? "lockfacebook" : "locker"});
    // The lock is made for unlocked ingredients too, only hidden, so every cell has one.
    lock->isVisible = !isUnlocked;
    cells_.push_back({ingredient, button, lock});
    return {button, catalogue.getIngredientName(ingredient), lock};
}

void IngredientPicker::updateLockedItems() {
    // The handler isn't told which ingredient changed, so each cell is checked again. Cells go
    // from locked to unlocked here, never back.
    for (const Cell& cell : cells_) {
        if (!ingredientManager().isIngredientUnlocked(cell.ingredient)) continue;
        cell.lock->isVisible = false;
        cell.button->setState("unlocked");
    }
}

void IngredientPicker::itemButtonEvent(Ingredient ingredient) {
    qbAudio().playSound(sounds::kSFXPickIngredient);
    choices_.onPick(ingredient);
}

void IngredientPicker::lockedButtonEvent(Ingredient ingredient) {
    qbAudio().playSound(sounds::kSFXButtonIn);
    // Ingredients unlocked by sharing return here and send no "LockedItem" hit.
    if (ingredientManager().isIngredientUnlockByFacebook(ingredient)) return facebookButtonEvent(ingredient);
    analytics().sendEventHit("LockedItem", choices_.lockedAction);
}

// The callback holds the ingredient by value and not `this`, so it doesn't depend on the picker's
// lifetime.
void IngredientPicker::facebookButtonEvent(Ingredient ingredient) {
    // The reward is earned even if the player has moved on by the time that the post is through.
    shareToUnlock(stage(), [ingredient] { ingredientManager().unlockIngredient(ingredient); });
}

}  // namespace mellotop

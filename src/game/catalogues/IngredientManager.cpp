/*
 * Holds the ingredient records together with the pickers' orders, and decides which ingredients
 * the player has earned. The constructor builds the records, sorts them into orders and then adds
 * the unlock thresholds from the tags. What is unlocked is not kept here but read from the
 * settings on each question, under the ingredient's id.
 */
#include "game/catalogues/IngredientManager.hpp"

#include <nlohmann/json.hpp>

#include "game/catalogues/NameKey.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/remote/QBTagsManager.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

/// The table may come from afar, so its numbers need be neither whole nor small.
std::optional<int> thresholdIn(const Json& value) {
    if (!value.is_number()) return {};
    // Rounding up keeps a fraction from unlocking early: 2.5 becomes 3. The clamp comes before the
    // cast because an out-of-range double has no defined int value; -4 becomes 0, which is earned
    // with no recipes at all.
    return static_cast<int>(std::clamp<double>(std::ceil(value.get<double>()), 0, std::numeric_limits<int>::max()));
}

std::vector<Ingredient> orderBy(int IngredientInfo::*position, const IngredientsInfo& records) {
    std::vector<Ingredient> order;
    for (const auto& [id, record] : records) {
        // An unset position is -1, so this leaves out what the picker does not offer.
        if (record.*position > 0) order.push_back(id);
    }
    std::ranges::sort(order, {}, [&](Ingredient id) { return records.at(id).*position; });
    return order;
}

Ref<DisplayObject> pictureOrNull(const SheetReference& sheet, const std::optional<std::string>& frame) {
    return frame ? QBStyle::newImage({.sheet = sheet, .name = *frame}) : nullptr;
}

}  // namespace

// The orders are sorted from records_, so it must stay declared ahead of them in the class:
// members are initialised in order of declaration.
IngredientManager::IngredientManager()
    : records_(ingredientRecords()),
      doughOrder_(orderBy(&IngredientInfo::doughPosition, records_)),
      fillingOrder_(orderBy(&IngredientInfo::fillingPosition, records_)),
      icingOrder_(orderBy(&IngredientInfo::icingPosition, records_)) {
    const QBTableProxy thresholds = tags().getTable("recipesCountToUnlock");
    for (auto& [id, record] : records_) {
        record.recipesCountToUnlock = thresholdIn(thresholds.get(nameKey(ingredientId(id))));
    }
}

Ref<DisplayObject> IngredientManager::getNextIngredientImage(Ingredient id) const {
    return pictureOrNull(sheets::game, info(id).image);
}

Ref<DisplayObject> IngredientManager::getCookBookIngredientImage(Ingredient id) const {
    return pictureOrNull(sheets::cookBook, info(id).cookBookImage);
}

Ref<DisplayObject> IngredientManager::getIngredientFlavorImage(Ingredient id) const {
    return pictureOrNull(sheets::ingredients, info(id).flavorImage);
}

Ref<DisplayObject> IngredientManager::getIngredientBallFlavorImage(Ingredient id) const {
    return pictureOrNull(sheets::ingredients, info(id).ballFlavorImage);
}

bool IngredientManager::isIngredientUnlocked(Ingredient id) const {
    return settings().readAs<bool>(ingredientId(id)).value_or(false);
}

void IngredientManager::unlockIngredient(Ingredient id) {
    settings().write(ingredientId(id), true);
    notifications().notify(ingredientUnlockedNotification);
}

std::vector<Ingredient> IngredientManager::updateUnlockedIngredients() {
    const int recipes = settings().readAs<int>(settingsKeys::kRecipesUnlockedCount).value_or(0);
    const bool hasShared = settings().readAs<bool>(settingsKeys::kFacebookShareKey).value_or(false);

    std::vector<Ingredient> unlocked;
    for (const auto& [id, record] : records_) {
        // The count is the stored one that RecipeManager::unlockRecipe raises, so a discovery has
        // to be recorded before this runs.
        const bool isEarned = (record.recipesCountToUnlock && *record.recipesCountToUnlock <= recipes) ||
                              (record.unlockByShare && hasShared);
        // Skipping what is already stored keeps the list to new ingredients and the notification
        // from being sent again.
        if (!isEarned || isIngredientUnlocked(id)) continue;
        unlockIngredient(id);
        unlocked.push_back(id);
    }
    return unlocked;
}

int IngredientManager::getUnlockedIngredientsCount() const {
    return static_cast<int>(
        std::ranges::count_if(records_, [this](const auto& entry) { return isIngredientUnlocked(entry.first); }));
}

std::optional<NextIngredient> IngredientManager::getNextIngredient() const {
    std::optional<NextIngredient> next;
    for (const auto& [id, record] : records_) {
        const std::optional<int> threshold = record.recipesCountToUnlock;
        if (!threshold || isIngredientUnlocked(id)) continue;
        // The strict comparison lets the first in enum order win a tie: with two locked
        // ingredients at 5, the earlier enumerator is given.
        if (!next || *threshold < next->recipesCountToUnlock) next = {id, *threshold};
    }
    return next;
}

}  // namespace mellotop

/*
 * Indexes the recipe table by name and by ingredient pair, and keeps the player's discoveries in
 * the settings. Discoveries are stored as an object of names set to true, with a separate running
 * count that IngredientManager compares with its thresholds.
 */
#include "game/catalogues/RecipeManager.hpp"

#include <nlohmann/json.hpp>

#include "game/config/SettingsKeys.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace mellotop {
namespace {

using namespace settingsKeys;

// Only the value true counts as discovered. Where nothing has been stored yet, find on a value
// that is not an object gives end, so the answer is false.
bool holdsRecipe(const Json& discovered, std::string_view name) {
    const auto found = discovered.find(name);
    return found != discovered.end() && *found == true;
}

}  // namespace

RecipeManager::RecipeManager() {
    for (const Recipe& recipe : allRecipes()) {
        recipes_.emplace(recipe.name, recipe);
        combinations_[{recipe.dough, recipe.topping}] = recipe.name;
    }
}

std::vector<std::string> RecipeManager::getRecipesList() const {
    std::vector<std::string> names;
    for (const Recipe& recipe : allRecipes()) names.emplace_back(recipe.name);
    return names;
}

std::optional<std::string> RecipeManager::getRecipeOfIngredients(Ingredient dough, Ingredient topping) const {
    const auto found = combinations_.find({dough, topping});
    if (found == combinations_.end()) return {};
    return found->second;
}

const Recipe& RecipeManager::getRecipeIngredients(std::string_view name) const {
    const auto found = recipes_.find(name);
    expect(found != recipes_.end(), "ERROR : RecipeManager : getRecipeIngredients - no recipe is named '{}'", name);
    return found->second;
}

bool RecipeManager::isRecipeUnlocked(const std::string& name) const {
    return holdsRecipe(settings().readObject(kRecipesUnlocked), name);
}

void RecipeManager::unlockRecipe(const std::string& name) {
    if (isRecipeUnlocked(name)) return;
    // One change and one write for both keys, so that nothing can leave the count ahead of the recipes.
    settings().edit([name](Json& stored) {
        Json& discovered = stored[kRecipesUnlocked];
        // Checked again on the data being edited, so that a recipe already there cannot raise the
        // count twice.
        if (holdsRecipe(discovered, name)) return;
        if (!discovered.is_object()) discovered = Json::object();
        discovered[name] = true;

        Json& count = stored[kRecipesUnlockedCount];
        // Without a usable count it is rebuilt from the object, which already holds the new name:
        // four earlier recipes give 5.
        count = count.is_number() ? count.get<std::int64_t>() + 1 : std::ssize(discovered);
    });
}

int RecipeManager::getUnlockedRecipeCount() const {
    const Json discovered = settings().readObject(kRecipesUnlocked);
    // Goes through the book rather than the stored names, so a stored name that is no recipe is
    // not counted.
    return static_cast<int>(std::ranges::count_if(
        allRecipes(), [&](const Recipe& recipe) { return holdsRecipe(discovered, recipe.name); }));
}

std::string RecipeManager::counterText(int count) const { return fmt::format("{}/{}", count, recipes_.size()); }

}  // namespace mellotop

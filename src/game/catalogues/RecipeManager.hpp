#pragma once

#include <map>
#include <vector>

#include "game/catalogues/Recipes.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {

/// The recipes, and the record of those that the player has discovered.
class RecipeManager {
public:
    using RecipesInfo = std::map<std::string, Recipe, std::less<>>;
    /// The name of each recipe under its dough flavour and topping.
    using IngredientsCombinations = std::map<std::pair<Ingredient, Ingredient>, std::string>;

    RecipeManager();

    /// The names, in the order of the recipe book.
    std::vector<std::string> getRecipesList() const;
    /// The recipe that a dough flavour and a topping make, if any.
    std::optional<std::string> getRecipeOfIngredients(Ingredient dough, Ingredient topping) const;
    /// The dough flavour and topping of a recipe, which must exist.
    const Recipe& getRecipeIngredients(std::string_view name) const;
    const RecipesInfo& getRecipesInfo() const { return recipes_; }
    const IngredientsCombinations& getIngredientsCombinations() const { return combinations_; }

    bool isRecipeUnlocked(const std::string& name) const;
    /// Records a recipe as discovered and counts it, unless it is recorded already.
    void unlockRecipe(const std::string& name);
    /// How many recipes of the book have been discovered.
    int getUnlockedRecipeCount() const;

    /// A number of recipes out of all, as the counters show it: "3/54".
    std::string counterText(int count) const;
    std::string counterText() const { return counterText(getUnlockedRecipeCount()); }

private:
    RecipesInfo recipes_;
    IngredientsCombinations combinations_;
};

inline RecipeManager& recipeManager() { return require<RecipeManager>(); }

}  // namespace mellotop

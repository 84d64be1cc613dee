#pragma once

#include <map>

#include "game/catalogues/Ingredient.hpp"

namespace mellotop {

using IngredientsInfo = std::map<Ingredient, IngredientInfo>;

/// The record of every ingredient, as yet without the thresholds, which may come from afar.
IngredientsInfo ingredientRecords();

}  // namespace mellotop

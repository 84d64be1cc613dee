#pragma once

#include "game/catalogues/Recipes.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {

/// One row of the recipe book. A recipe that has not been discovered gives away neither its name nor its ingredients.
Ref<Group> newRecipeRow(const Recipe& recipe, bool isDiscovered);

}  // namespace mellotop

#pragma once

#include <span>
#include <string_view>

#include "game/catalogues/Ingredient.hpp"

namespace mellotop {

/// A named pair of a dough flavour and a topping. Players' progress is stored under the name.
struct Recipe {
    std::string_view name;
    Ingredient dough;
    Ingredient topping;
};

/// Every recipe, in the order of the recipe book.
std::span<const Recipe> allRecipes();

}  // namespace mellotop

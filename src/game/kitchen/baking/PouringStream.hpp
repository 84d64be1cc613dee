#pragma once

#include <string>

#include "game/catalogues/Ingredient.hpp"

namespace mellotop {

/// The particle file of a stream of batter in the colour of that dough flavour.
std::string pouringStreamFile(Ingredient flavour);

}  // namespace mellotop

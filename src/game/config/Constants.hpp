#pragma once

#include <string>

#include "qbkitlibrary/core/Prelude.hpp"

namespace mellotop {

using namespace qb;
using namespace std::chrono_literals;

// Where the game's files lie among the resources. The packed sheets are named in Sheets.hpp.
inline const std::string resourcesFolder = "assets/";
inline const std::string soundsResourcesFolder = "assets/Sounds/";
inline const std::string generalResourcesFolder = "assets/General/";
inline const std::string gameResourcesFolder = "assets/ScreenGame/";

/// How far a text is lowered to look centred, since the game's font sits high in its line.
inline constexpr double kTextYOffset = 2;

}  // namespace mellotop

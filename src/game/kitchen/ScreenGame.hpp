#pragma once

#include <string>

#include "engine/scenes/Scene.hpp"

namespace mellotop {

class Game;

/// The kitchen, a full scene. Every visit begins a new waffle.
engine::SceneRecipe gameScreen();

/// The driver of the kitchen; null while another scene is shown.
Game* currentGame();
/// The name of the kitchen step that is being played, such as "Step7"; empty when there is none.
std::string currentStepName();

}  // namespace mellotop

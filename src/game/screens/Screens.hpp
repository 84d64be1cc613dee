#pragma once

#include "engine/scenes/Scene.hpp"
#include "game/config/Constants.hpp"

// The menu screens, ready to be handed to the scene manager.
namespace mellotop {

/// The home screen, a full scene.
SceneRecipe homeScreen();

struct CookBookParams {
    bool dontCreateBackground = false;  ///< Leaves the scene beneath in view.
};

/// The recipe book, an overlay.
SceneRecipe cookBookScreen(CookBookParams params = {});

/// The settings, an overlay.
SceneRecipe settingsScreen();

/// The overlay that takes a photo of a group, which may be a `PhotoSubject`. Show it as a modal one.
SceneRecipe photoScreen(Weak<Group> group);

}  // namespace mellotop

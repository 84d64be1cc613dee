#pragma once

#include "engine/scenes/SceneManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/screens/Screens.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"

namespace mellotop {

/// Shows the recipe book above the kitchen, which keeps running underneath.
inline void openCookBook() {
    qbAudio().playSound(sounds::kSFXButtonIn);
    scenes().showOverlay(cookBookScreen(), {.crossFade = 400ms});
}

}  // namespace mellotop

#pragma once

#include "game/kitchen/GameConstants.hpp"

namespace mellotop::CupcakeAssembleConstants {

/// What the decorating step answers to: unlike the other steps, it pauses with a suspension.
inline const GameObjectNotifications kGameObjectNotifications{
    .pause = kPauseGame, .resume = kResumeGame, .stop = {"kStopGame"}};

/// The most decorations that one waffle takes.
inline constexpr int kMaxTopping = 50;

}  // namespace mellotop::CupcakeAssembleConstants

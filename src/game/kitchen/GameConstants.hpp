#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"

namespace mellotop {

/// Sent while the kitchen is shown: when the application is suspended or exits, and when it resumes.
inline const Signal<> kPauseGame{"kPauseGame"};
inline const Signal<> kResumeGame{"kResumeGame"};

namespace GameConstants {

inline const std::string waffleShapesFolder = resourcesFolder + "CakeShapes/";

/// What the driver, the kitchen's objects and most steps answer to. A suspension sends none of them.
inline const GameObjectNotifications kGameObjectNotifications{
    .pause = {"kPauseObjects"}, .resume = {"kResumeObjects"}, .stop = {"kStopObjects"}};

}  // namespace GameConstants
}  // namespace mellotop

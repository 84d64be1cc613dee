#pragma once

#include <functional>

#include "engine/display/Canvas.hpp"
#include "game/config/Constants.hpp"

// A device may drop a canvas's picture while the game is in the background, so it is kept in a temporary file.
namespace mellotop {

/// Clears a canvas and paints the saved picture into it, fitted to the screen. False if the file does not load.
bool restoreCanvas(Canvas& canvas, const std::string& file, Point at);

/// Calls back each time that the game returns from the background.
Listener whenResumed(const Owner& owner, std::function<void()> callback);

}  // namespace mellotop

#pragma once

namespace mellotop {

/// Starts the game on the current runtime.
void start();

}  // namespace mellotop

#pragma once

namespace mellotop {

/// Starts the game on the current runtime: `load`, then the home screen.
void start();

/// Configures and starts the library, the style sheet and the catalogues, once in a run, and shows nothing.
void load();

}  // namespace mellotop

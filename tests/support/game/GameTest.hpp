#pragma once

#include "game/config/Constants.hpp"
#include "support/qbkitlibrary/ScreenTest.hpp"

namespace mellotop {

/// A runtime on which the game has loaded, with its own configuration, and shows nothing yet.
/// A fixture that overrides `launch` provides its doubles first and calls this one last.
class GameTest : public ScreenTest {
protected:
    void launch() override;

    /// Starts the game as its program does, and waits until every button of the home screen has come to rest.
    void startGame();
    /// Waits for the cross-fade or the entry of a screen to end.
    void settle() { advance(3500ms); }
};

}  // namespace mellotop

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/Constants.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace mellotop {

/// A runtime on which the game has loaded, with its own configuration, and shows nothing yet.
/// A fixture that overrides `launch` provides its doubles first and calls this one last.
class GameTest : public LibraryTest {
protected:
    void launch() override;

    /// Starts the game as its program does, and waits until every button of the home screen has come to rest.
    void startGame();
    /// Waits for the cross-fade or the entry of a screen to end.
    void settle() { advance(3500ms); }

    /// The texts that show on the screen, back to front.
    static std::vector<std::string> visibleTexts();
    /// The frontmost object on the screen that shows this text, or this frame of a sheet; null when there is none.
    static Ref<DisplayObject> findText(std::string_view text);
    static Ref<DisplayObject> findFrame(std::string_view frameName);
    /// Taps the middle of that object, which must be there.
    void tapText(std::string_view text);
    void tapFrame(std::string_view frameName);
};

}  // namespace mellotop

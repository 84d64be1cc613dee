#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {

/// A library test that finds things as a player does: by what shows on the screen.
class ScreenTest : public LibraryTest {
protected:
    /// The texts that show on the screen, back to front.
    static std::vector<std::string> visibleTexts();
    /// The frontmost object on the screen that shows this text, or this frame of a sheet; null when there is none.
    static Ref<DisplayObject> findText(std::string_view text);
    static Ref<DisplayObject> findFrame(std::string_view frameName);
    /// Taps the middle of that object, which must be there.
    void tapText(std::string_view text);
    void tapFrame(std::string_view frameName);
};

}  // namespace qb

#pragma once

#include <vector>

#include "game/config/Constants.hpp"
#include "qbkitlibrary/ui/style/StyleSheet.hpp"

namespace mellotop {

/// Every named look of the game. Start-up provides it as the style factories' default sheet.
struct QBStyleConfig : StyleSheet {
    /// Some sizes follow the screen's, which must have been measured.
    QBStyleConfig();

    ImageReference gameTitle;
    /// The pages of the recipe book's help.
    std::vector<ImageReference> tutorial;
    ImageReference newHighScore;
};

/// The sheet that start-up has provided.
inline const QBStyleConfig& configQBStyle() {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): start-up provides the sheet as this kind
    return static_cast<const QBStyleConfig&>(require<StyleSheet>());
}

}  // namespace mellotop

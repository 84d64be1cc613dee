#pragma once

#include "qbkitlibrary/audio/SoundInfo.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/buttons/ButtonStyle.hpp"
#include "qbkitlibrary/ui/images/BackgroundStyles.hpp"
#include "qbkitlibrary/ui/text/TextStyle.hpp"

namespace qb {

struct ContentSounds {
    SoundRef kSFXButton;
    SoundGroup soundsGroup;
};

/// The library's own click.
ContentSounds defaultContentSounds();
/// A file among the library's art: "QBClose_button.png".
std::string libraryAsset(const std::string& name);
/// One of the library's sheets: "QBContentLoading/QBContentLoading".
SheetReference librarySheet(const std::string& name);
/// A button of two frames, whose names end in "_notpressed" and "_pressed".
ButtonStyle twoFrameButton(const SheetReference& sheet, const std::string& stem);

/// What the style sheets of all boxed contents have. Each kind derives its own, which as it is built is that kind's
/// default: a game changes the members that it wants otherwise. Positions are offsets from the centre of the box.
struct ContentStylesheet {
    virtual ~ContentStylesheet() = default;

    BackgroundStyle background;
    ContentSounds sound = defaultContentSounds();  ///< An empty one leaves the buttons silent.

protected:
    /// The backdrop covers this screen: each kind's own as it was when that kind's sheet was first needed,
    /// `screenAtLoad<ItsSheet>()`.
    explicit ContentStylesheet(const ScreenGeometry& atLoad)
        : background{.color = Color::gray(0, 0.75), .width = atLoad.screenWidth, .height = atLoad.screenHeight} {}
};

}  // namespace qb

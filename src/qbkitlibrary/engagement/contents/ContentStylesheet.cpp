/*
 * Supplies the defaults that the contents' style sheets start from: a shared click sound with its
 * group, and the names of files and sheets in the library's asset folder.
 */
#include "qbkitlibrary/engagement/contents/ContentStylesheet.hpp"

#include "qbkitlibrary/core/Config.hpp"

namespace qb {
namespace {

// A module, because a sound is loaded once for each description.
struct LibraryClick {
    // Declared before the group because members are initialised in this order and the group is
    // built from the sound.
    SoundRef sound =
        newSound({.file = libraryAsset("Sounds/snd_generic_button.ogg"), .mediaAPIType = MediaApiType::sfx});
    SoundGroup group = newSoundGroup({sound});
};

}  // namespace

ContentSounds defaultContentSounds() { return {require<LibraryClick>().sound, require<LibraryClick>().group}; }

std::string libraryAsset(const std::string& name) { return configQB().libFolder + "QBAssets/" + name; }

// For example, "A/A" becomes "QBAssets/A/A-sheet" behind the configured library folder.
SheetReference librarySheet(const std::string& name) { return SheetReference::named(libraryAsset(name + "-sheet")); }

ButtonStyle twoFrameButton(const SheetReference& sheet, const std::string& stem) {
    return {.sheet = sheet, .defaultImage = stem + "_notpressed", .overImage = stem + "_pressed"};
}

}  // namespace qb

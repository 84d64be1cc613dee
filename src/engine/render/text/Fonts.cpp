/*
 * Finds fonts by loosely written names and keeps each one it opens. One map remembers the answer
 * for each name asked, the other the font for each file, so that several names leading to one file
 * share a font. A font that fails to load is kept as well, so its warning is printed once.
 */
#include "engine/render/text/Fonts.hpp"

#include <cctype>

#include "engine/base/Console.hpp"
#include "engine/display/Text.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/text/Font.hpp"
#include "engine/render/text/SystemFonts.hpp"

namespace engine {
namespace {

constexpr const char* defaultFontFile = "Dosis-ExtraBold.otf";

std::string fontKey(const std::string& name) {
    std::string key;
    // Unsigned, because isalnum is undefined for the negative values that bytes beyond ASCII may
    // have as char.
    for (const unsigned char character : name) {
        if (std::isalnum(character) != 0) key += static_cast<char>(std::tolower(character));
    }
    return key;
}

std::string fontFileFor(const std::string& name) {
    const std::string key = fontKey(name);
    for (const std::string& file : files().list("Fonts", Directory::resources)) {
        const bool isFont = file.ends_with(".ttf") || file.ends_with(".otf");
        // An empty key would be the beginning of every file's. Of several matches, the first
        // listed wins.
        if (isFont && !key.empty() && fontKey(file).starts_with(key)) return file;
    }
    return defaultFontFile;
}

}  // namespace

std::shared_ptr<const Font> Fonts::find(const std::string& name) {
    // The reference stays good while the other map is filled, and assigning to it below is what
    // remembers the answer.
    auto& named = byName_[name];
    if (named) return named;

    if (name == boldSystemFont) {
        if (const auto file = boldSystemFontFile()) {
            auto font = std::make_shared<Font>(*file);
            if (font->isLoaded()) return named = font;
        }
        print("WARNING : Fonts : find - the system has no bold font; the default font stands in");
    }

    const std::string file = fontFileFor(name);
    auto& font = byFile_[file];
    if (!font) {
        font = std::make_shared<Font>(files().pathFor("Fonts/" + file, Directory::resources).value_or(""));
        if (!font->isLoaded()) print("WARNING : Fonts : find - cannot load the font {}", file);
    }
    return named = font;
}

}  // namespace engine

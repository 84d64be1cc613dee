#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/ImageSheet.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A font of pictures, as a description file in the text form of the BMFont format gives it.
struct BitmapFont {
    struct Glyph {
        double xoffset = 0;
        double yoffset = 0;
        double xadvance = 0;
        Ref<ImageSheet> sheet;  ///< Null for a glyph without a picture, such as the space.
        int frame = 0;
    };

    std::map<std::string, std::string, std::less<>> info;  ///< Every pair of the records `info` and `common`.
    double size = 0;
    double outline = 0;
    double lineHeight = 0;
    double base = 1;
    double lineFillerY = 0;
    std::map<char32_t, Glyph> chars;
    std::map<std::pair<char32_t, char32_t>, double> kernings;
};

namespace bmf {

/// Reads a font and its pages from a folder of the resources; null for a file without glyphs. A file that is missing
/// or malformed is an error.
Ref<const BitmapFont> load(const std::string& fntFile, const std::string& path = "");

}  // namespace bmf
}  // namespace qb

#pragma once

#include <string_view>
#include <vector>

#include "qbkitlibrary/ui/fonts/BitmapFont.hpp"

namespace qb {

/// One glyph that has a picture, in its line.
struct PlacedGlyph {
    const BitmapFont::Glyph* glyph = nullptr;
    Bounds bounds;
    /// The bytes that the lead bytes up to its character's own announce: in a well-formed text, the position of its
    /// character's last byte, from 1.
    int position = 0;
};

/// One line of a text: x runs from the line's start and y from the top of the first line.
struct GlyphLine {
    std::vector<PlacedGlyph> glyphs;
    Bounds bounds;  ///< Even an empty line has a height.
};

/// Breaks a UTF-8 text into lines no wider than `maxWidth` (0: of any width). What the font lacks is skipped.
std::vector<GlyphLine> layOutGlyphs(const BitmapFont& font, std::string_view text, double scale, double maxWidth);

}  // namespace qb

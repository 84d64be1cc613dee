#pragma once

#include <filesystem>
#include <string>

namespace packer {

/// What a bitmap font is made from.
struct Typeface {
    std::string face;  ///< The PostScript name of an installed font, such as "Dosis-ExtraBold".
    int size = 0;      ///< Pixels to the em.
    std::u32string characters;
};

/// Reads a JSON object of "face", "size" and "ranges", a list of [first, last] code points. Throws `Error`.
Typeface readTypeface(const std::filesystem::path& json);

/// Writes `stem`.fnt, in the text form of the BMFont format, and its one page `stem`.png. Throws `Error`.
///
/// The glyphs are white, so that a tint can give them any colour. The baseline lies one em below the top of the line,
/// because text is scaled by its size over that distance.
void writeBitmapFont(const Typeface& typeface, const std::filesystem::path& stem);

}  // namespace packer

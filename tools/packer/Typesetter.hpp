#pragma once

#include <memory>
#include <string>

#include <cairo.h>
#include <hb.h>

#include "packer/Geometry.hpp"

namespace packer {

/// One character of a font, measured in whole pixels.
struct Glyph {
    char32_t code = 0;
    hb_codepoint_t index = 0;  ///< Its number inside the font.
    Rect ink;                  ///< From the pen's place on the baseline; empty for a blank.
    int advance = 0;
};

/// Measures and draws the glyphs of one installed font, unhinted. No other font ever stands in for it.
class Typesetter {
public:
    /// `size` is in pixels to the em. Throws `Error` when no installed font has that PostScript name.
    Typesetter(const std::string& postScriptName, int size);

    /// Throws `Error` when the font lacks the character.
    Glyph measure(char32_t code) const;
    /// What to add to the advance of `first` when `second` follows it.
    int kerning(const Glyph& first, const Glyph& second) const;
    /// Fills the glyph, with the top-left corner of its ink at that of `place`.
    void draw(cairo_t* pen, const Glyph& glyph, Rect place) const;

private:
    double pixels(hb_position_t fontUnits) const;

    int size_;
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> metrics_{nullptr, hb_font_destroy};
    std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> outlines_{nullptr, cairo_font_face_destroy};
};

}  // namespace packer

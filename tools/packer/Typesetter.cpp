/*
 * Finds an installed font's file through Fontconfig and opens it twice: HarfBuzz supplies the
 * measurements, cairo the outlines. `measure` turns a character into a `Glyph`, which `kerning`
 * and `draw` then take, so a glyph must come from the same typesetter. HarfBuzz's numbers are in
 * font units with y pointing up; results are whole pixels with y pointing down.
 */
#include "packer/Typesetter.hpp"

#include <array>
#include <cmath>

#include <cairo-ft.h>

#include "packer/Error.hpp"

namespace packer {
namespace {

// Pairs a C object with the function that releases it, so that it is freed on every way out,
// exceptions included.
template <typename Object>
auto own(Object* object, void (*destroy)(Object*)) {
    return std::unique_ptr<Object, decltype(destroy)>(object, destroy);
}

std::string findFontFile(const std::string& postScriptName) {
    const auto wanted = own(FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, postScriptName.c_str(), nullptr),
                            FcPatternDestroy);
    const auto fields = own(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    // Listing returns only fonts that fit the pattern, whereas Fontconfig's matching would offer a
    // substitute.
    const auto found = own(FcFontList(nullptr, wanted.get(), fields.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw Error("the font \"{}\" is not installed", postScriptName);
    }
    // The text belongs to `found`, so it is copied into the returned string before the set is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

/// The smallest rectangle of whole pixels around the given edges.
Rect enclose(double left, double top, double right, double bottom) {
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

}  // namespace

Typesetter::Typesetter(const std::string& postScriptName, int size) : size_(size) {
    const std::string file = findFontFile(postScriptName);
    const auto bytes = own(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const auto face = own(hb_face_create(bytes.get(), 0), hb_face_destroy);
    // HarfBuzz objects are reference-counted: the font keeps the face and the face keeps the bytes
    // after the local handles are gone.
    metrics_.reset(hb_font_create(face.get()));

    const auto unhinted =
        own(FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.c_str(), FC_HINTING, FcTypeBool, FcFalse, nullptr),
            FcPatternDestroy);
    outlines_.reset(cairo_ft_font_face_create_for_pattern(unhinted.get()));
}

Glyph Typesetter::measure(char32_t code) const {
    hb_codepoint_t index = 0;
    hb_glyph_extents_t box{};  // Its y axis points up.
    if (!hb_font_get_nominal_glyph(metrics_.get(), code, &index) ||
        !hb_font_get_glyph_extents(metrics_.get(), index, &box)) {
        throw Error("the font lacks U+{:04X}", std::uint32_t{code});
    }
    return {.code = code,
            .index = index,
            .ink = enclose(pixels(box.x_bearing), pixels(-box.y_bearing), pixels(box.x_bearing + box.width),
                           pixels(-box.y_bearing - box.height)),
            .advance = static_cast<int>(std::lround(pixels(hb_font_get_glyph_h_advance(metrics_.get(), index))))};
}

// Shapes the two characters together and compares the first one's advance with its usual one. With
// 1000 units to the em and size 20, 640 instead of 700 is -1.2 pixels, which rounds to -1.
int Typesetter::kerning(const Glyph& first, const Glyph& second) const {
    const std::array<hb_codepoint_t, 2> pair{first.code, second.code};
    const auto text = own(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(text.get(), pair.data(), pair.size(), 0, pair.size());
    // Shaping needs a script and direction, which are guessed from the characters.
    hb_buffer_guess_segment_properties(text.get());
    hb_shape(metrics_.get(), text.get(), nullptr, 0);

    // Where shaping swaps in a ligature, the advance says nothing about the two glyphs.
    if (hb_buffer_get_glyph_infos(text.get(), nullptr)->codepoint != first.index) return 0;
    const hb_position_t shaped = hb_buffer_get_glyph_positions(text.get(), nullptr)->x_advance;
    return static_cast<int>(std::lround(pixels(shaped - hb_font_get_glyph_h_advance(metrics_.get(), first.index))));
}

void Typesetter::draw(cairo_t* pen, const Glyph& glyph, Rect place) const {
    cairo_set_font_face(pen, outlines_.get());
    cairo_set_font_size(pen, size_);
    // Cairo wants the pen's place on the baseline, not the corner of the ink. For a `place` at y
    // 10 and ink starting at -14, the baseline is at 24.
    const cairo_glyph_t placed{glyph.index, static_cast<double>(place.x - glyph.ink.x),
                               static_cast<double>(place.y - glyph.ink.y)};
    // As a path, so that the machine's subpixel settings leave no trace.
    cairo_glyph_path(pen, &placed, 1);
    cairo_fill(pen);
}

double Typesetter::pixels(hb_position_t fontUnits) const {
    // Converted to double first, so that the division keeps its fraction: 700 units of 1000 at
    // size 12 are 8.4 pixels.
    return static_cast<double>(fontUnits) * size_ / hb_face_get_upem(hb_font_get_face(metrics_.get()));
}

}  // namespace packer

/*
 * Turns a JSON description of a typeface into a BMFont text file and its page of glyphs.
 * `readTypeface` expands the ranges into single characters, and `writeBitmapFont` measures each,
 * has them all placed, then draws and records them. Characters, glyphs and places run in the same
 * order and are matched by index.
 */
#include "packer/BitmapFont.hpp"

#include <fstream>
#include <vector>

#include <fmt/ranges.h>
#include <glib.h>
#include <nlohmann/json.hpp>

#include "packer/Bitmap.hpp"
#include "packer/Error.hpp"
#include "packer/Layout.hpp"
#include "packer/TextFile.hpp"
#include "packer/Typesetter.hpp"

namespace packer {
namespace {

// Bounds the page and, through its height, the font size that `readTypeface` accepts.
constexpr Size largestPage{2048, 2048};

/// Clear pixels round each glyph, so that shrinking it does not pull in its neighbours.
constexpr int padding = 2;

// Reserves the padding by laying out enlarged boxes, then takes it off again so that each place is
// the glyph's ink alone. Ink of 10 by 12 takes a box of 14 by 16; if that lands at (0, 0), the
// place is {2, 2, 10, 12}.
Layout layOutGlyphs(const std::vector<Glyph>& glyphs) {
    std::vector<Size> boxes;
    boxes.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs) boxes.push_back(glyph.ink.grown(padding).size());
    auto layout = layOut(boxes, largestPage);
    if (!layout) throw Error("the glyphs do not fit {} by {} pixels", largestPage.width, largestPage.height);
    for (Rect& place : layout->places) place = place.grown(-padding);
    return *layout;
}

// `ink.y` counts from the baseline and `yoffset` from the top of the line, hence the sum: with a
// base of 40, ink that starts at -30 gets a `yoffset` of 10.
std::string charRecord(const Glyph& glyph, Rect place, int base) {
    return fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15",
                       std::uint32_t{glyph.code}, place.x, place.y, place.width, place.height, glyph.ink.x,
                       base + glyph.ink.y, glyph.advance);
}

// Tries every ordered pair, a glyph with itself too, because "AV" and "VA" may differ. The work
// grows with the square of the number of glyphs. Pairs without kerning get no record.
std::vector<std::string> kerningRecords(const Typesetter& typesetter, const std::vector<Glyph>& glyphs) {
    std::vector<std::string> records;
    for (const Glyph& first : glyphs) {
        for (const Glyph& second : glyphs) {
            const int amount = typesetter.kerning(first, second);
            if (amount == 0) continue;
            records.push_back(fmt::format("kerning first={} second={} amount={}", std::uint32_t{first.code},
                                          std::uint32_t{second.code}, amount));
        }
    }
    return records;
}

}  // namespace

// The handler spans the whole body, so bad syntax, a missing key and a value of the wrong type all
// surface as `Error`. An `Error` thrown inside passes through unchanged.
Typeface readTypeface(const std::filesystem::path& json) try {
    const auto source = nlohmann::json::parse(std::ifstream(json));
    Typeface typeface{.face = source.at("face"), .size = source.at("size"), .characters = {}};
    if (typeface.size < 1 || typeface.size > largestPage.height) throw Error("{} is no usable size", typeface.size);

    for (const auto& [first, last] : source.at("ranges").get<std::vector<std::pair<gunichar, gunichar>>>()) {
        // Both ends count: [65, 67] gives three characters. A range whose first exceeds its last
        // gives none, which the check for an empty result catches if no other range adds any.
        for (gunichar code = first; code <= last; ++code) {
            if (!g_unichar_validate(code) || g_unichar_iscntrl(code)) throw Error("U+{:04X} is not printable", code);
            typeface.characters.push_back(code);
        }
    }
    if (typeface.characters.empty()) throw Error("the ranges hold no character");
    return typeface;
} catch (const nlohmann::json::exception& fault) {
    throw Error("{}", fault.what());
}

void writeBitmapFont(const Typeface& typeface, const std::filesystem::path& stem) {
    const Typesetter typesetter(typeface.face, typeface.size);
    std::vector<Glyph> glyphs;
    for (const char32_t code : typeface.characters) glyphs.push_back(typesetter.measure(code));
    const Layout layout = layOutGlyphs(glyphs);

    // The line height is a whole number of pixels: a size of 40 gives 50, and 41 gives 51. The
    // page is named without its folder, as it lies beside the .fnt file.
    std::vector<std::string> lines{
        fmt::format(R"(info face="{}" size={} unicode=1 outline=0)", typeface.face, typeface.size),
        fmt::format("common lineHeight={} base={} scaleW={} scaleH={} pages=1", typeface.size * 5 / 4, typeface.size,
                    layout.size.width, layout.size.height),
        fmt::format(R"(page id=0 file="{}.png")", stem.filename().string()),
        fmt::format("chars count={}", glyphs.size())};

    // The page can only be made now, since its size comes out of the layout.
    Bitmap page(layout.size);
    const Pen pen = page.pen();
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        typesetter.draw(pen.get(), glyphs[index], layout.places[index]);
        lines.push_back(charRecord(glyphs[index], layout.places[index], typeface.size));
    }

    // Collected before anything is written about them, because their count has to precede them.
    const std::vector<std::string> kernings = kerningRecords(typesetter, glyphs);
    lines.push_back(fmt::format("kernings count={}", kernings.size()));
    lines.insert(lines.end(), kernings.begin(), kernings.end());

    page.save(stem.string() + ".png");
    writeTextFile(stem.string() + ".fnt", fmt::to_string(fmt::join(lines, "\n")));
}

}  // namespace packer

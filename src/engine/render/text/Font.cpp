/*
 * Measures and paints lines of text with SDL_ttf. Measures are taken from a face kept at one large
 * size and divided down to ems; painting uses a second face, set to the size asked for, and places
 * its result by the first one's measures. Opening, closing, measuring a width and painting hold
 * one mutex shared by all fonts.
 */
#include "engine/render/text/Font.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <SDL_ttf.h>

#include "engine/render/SdlSurface.hpp"

namespace engine {
namespace {

// The em in pixels while measuring. SDL_ttf gives whole pixels, so a measure is exact to about a
// thousandth of an em.
constexpr int measuringSize = 1024;

// Sizes are whole points, so fractions of a pixel are had by asking for many points at few dots per inch.
constexpr int pointsPerPixel = 8;
// A point is 1/72 inch, so at 9 dots per inch 8 points make one pixel.
constexpr unsigned paintingDpi = 72 / pointsPerPixel;

using FontFace = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// The fonts share FreeType's library, which takes one thread at a time: texts are painted on other threads too.
std::mutex& freeType() {
    static std::mutex mutex;
    return mutex;
}

// The caller holds the mutex, which is not recursive, so this must not lock it again.
double widthOf(TTF_Font* face, const std::string& line) {
    int pixels = 0;
    TTF_SizeUTF8(face, line.c_str(), &pixels, nullptr);
    return 1.0 * pixels / measuringSize;
}

FontFace openFace(const std::filesystem::path& file) {
    FontFace face(TTF_OpenFont(file.c_str(), measuringSize), &TTF_CloseFont);
    // Hinting would fit the glyphs to whole pixels, and widths would no longer grow evenly with
    // the size.
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

// SDL_ttf counts its initialisations, so each font can hold one, and the library closes with the
// last.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

void addCoverage(const SDL_Surface& coverage, int left, int top, Bitmap& bitmap) {
    for (int y = std::max(0, top); y < std::min(bitmap.size.height, top + coverage.h); ++y) {
        // Rows are pitch bytes apart, which may be more than the width. Where left is -3, the loop
        // starts at x = 0 and reads the row from its fourth byte.
        const auto* row = static_cast<const std::uint8_t*>(coverage.pixels) + std::ptrdiff_t{y - top} * coverage.pitch;
        for (int x = std::max(0, left); x < std::min(bitmap.size.width, left + coverage.w); ++x) {
            // The larger value wins, so the empty part of one line's box does not wipe out what
            // another has painted there.
            const std::uint8_t value = std::max(row[x - left], bitmap.at(x, y).a);
            bitmap.at(x, y) = {value, value, value, value};
        }
    }
}

}  // namespace

/// Two faces, because changing a face's size empties its cache of glyphs.
struct Font::Faces {
    explicit Faces(const std::filesystem::path& file) : measuring(openFace(file)), painting(openFace(file)) {}

    // Declared before the faces, so that it is initialised before they open and quits after they
    // close.
    FontLibrary library;
    FontFace measuring;
    FontFace painting;
    // Zero matches no size that paint asks for, so the first painting sets one.
    int paintingPoints = 0;
};

Font::Font(const std::filesystem::path& file) {
    const std::scoped_lock lock(freeType());
    faces_ = std::make_unique<Faces>(file);
}

Font::~Font() {
    const std::scoped_lock lock(freeType());
    // Released here by hand, since the member would otherwise be destroyed after the lock is gone.
    faces_.reset();
}

bool Font::isLoaded() const { return faces_->measuring && faces_->painting; }

double Font::lineHeight() const {
    return isLoaded() ? 1.0 * TTF_FontHeight(faces_->measuring.get()) / measuringSize : 1.25;
}

double Font::width(const std::string& line) const {
    if (!isLoaded()) return 0.5 * static_cast<double>(line.size());
    const std::scoped_lock lock(freeType());
    return widthOf(faces_->measuring.get(), line);
}

void Font::paint(const std::string& line, double size, double left, double top, Bitmap& bitmap) const {
    if (!isLoaded() || line.empty()) return;
    const std::scoped_lock lock(freeType());
    TTF_Font* face = faces_->painting.get();
    // A size of 20.3 pixels becomes 162 points, which is 20.25 pixels. The size never falls below
    // one pixel.
    const int points = std::max(pointsPerPixel, static_cast<int>(std::lround(size * pointsPerPixel)));
    if (points != faces_->paintingPoints) TTF_SetFontSizeDPI(face, points, paintingDpi, paintingDpi);
    faces_->paintingPoints = points;

    // A shaded surface's palette indices are the coverage itself.
    const SdlSurface coverage(TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!coverage) return;
    const double baseline = top + size * TTF_FontAscent(faces_->measuring.get()) / measuringSize;
    // The painted width differs a little from the measured one, and the difference is shared
    // between both sides: measured at 100.6 and painted 103 wide, the line starts 1.2 pixels
    // further left.
    const double slack = size * widthOf(faces_->measuring.get(), line) - coverage->w;
    addCoverage(*coverage, static_cast<int>(std::lround(left + slack / 2)),
                static_cast<int>(std::lround(baseline)) - TTF_FontAscent(face), bitmap);
}

}  // namespace engine

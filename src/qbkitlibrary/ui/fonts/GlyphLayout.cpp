#include "qbkitlibrary/ui/fonts/GlyphLayout.hpp"

#include <utf8.h>

namespace qb {
namespace {

class Typesetter {
public:
    Typesetter(const BitmapFont& font, double scale, double maxWidth)
        : font_(font), scale_(scale), maxWidth_(maxWidth) {
        startLine();
    }

    void add(char32_t code, int position) {
        const auto found = font_.chars.find(code);
        const BitmapFont::Glyph* glyph = found == font_.chars.end() ? nullptr : &found->second;
        if (code == U' ' || code == U'\n') {
            if (glyph) letterPen_ += glyph->xadvance * scale_;
            if (lineHasWord_ && overflows(0)) startLine();
            endWord();
            if (code == U'\n') startLine();
        } else if (glyph) {
            if (glyph->sheet) addPicture(code, *glyph, position);
            letterPen_ += (glyph->xadvance + font_.outline / 2) * scale_;
        }
    }

    std::vector<GlyphLine> finish() {
        if (overflows(0)) startLine();
        endWord();
        return std::move(lines_);
    }

private:
    void addPicture(char32_t code, const BitmapFont::Glyph& glyph, int position) {
        const SheetFrame& frame = glyph.sheet->frame(glyph.frame);
        if (!word_.empty() && overflows(frame.width * scale_)) {
            // A word that has a line to itself is cut; any other moves down whole.
            if (!lineHasWord_) endWord();
            startLine();
        }
        if (const auto kerning = font_.kernings.find({previous_, code}); kerning != font_.kernings.end()) {
            letterPen_ += kerning->second * scale_;
        }
        const Point corner{glyph.xoffset * scale_ + letterPen_, glyph.yoffset * scale_};
        const Bounds bounds{corner.x, corner.y, corner.x + frame.width * scale_, corner.y + frame.height * scale_};
        wordBounds_ = word_.empty() ? bounds : wordBounds_.united(bounds);
        word_.push_back({&glyph, bounds, position});
        previous_ = code;
    }

    bool overflows(double more) const {
        return maxWidth_ > 0 && lines_.back().bounds.width() + wordBounds_.width() + more > maxWidth_;
    }

    void startLine() {
        top_ = static_cast<double>(lines_.size()) * font_.lineHeight * scale_;
        const double fillerTop = top_ + font_.lineFillerY * scale_;
        lines_.push_back({.bounds = {0, fillerTop, 1, fillerTop + std::abs(font_.size) * scale_}});
        wordPen_ = 0;
        lineHasWord_ = false;
    }

    // The word's ink begins at the word pen. A word that reaches above the base line keeps its glyphs' own heights;
    // one wholly below it has its top on the base line.
    void endWord() {
        GlyphLine& line = lines_.back();
        const double belowBase = std::max(0.0, wordBounds_.yMin - font_.base * scale_);
        for (PlacedGlyph& placed : word_) {
            placed.bounds = Bounds::around(
                placed.bounds.center() + Point{wordPen_ - wordBounds_.xMin, top_ - belowBase}, placed.bounds.size());
            line.bounds = line.bounds.united(placed.bounds);
            line.glyphs.push_back(placed);
        }
        lineHasWord_ = true;
        wordPen_ += std::exchange(letterPen_, 0);
        word_.clear();
        wordBounds_ = {};
    }

    const BitmapFont& font_;
    double scale_;
    double maxWidth_;
    std::vector<GlyphLine> lines_;
    double top_ = 0;
    bool lineHasWord_ = false;
    std::vector<PlacedGlyph> word_;
    Bounds wordBounds_;
    double wordPen_ = 0;
    double letterPen_ = 0;
    char32_t previous_ = 0;
};

// The number of bytes of the character that this byte begins; 1 for a byte that begins none.
std::size_t announcedLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0 && byte < 0xF8) return 4;
    if (byte >= 0xE0 && byte < 0xF0) return 3;
    if (byte >= 0xC0 && byte < 0xE0) return 2;
    return 1;
}

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::vector<GlyphLine> layOutGlyphs(const BitmapFont& font, std::string_view text, double scale, double maxWidth) {
    Typesetter typesetter(font, scale, maxWidth);
    int position = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A character is as long as its lead byte says, but a broken one ends before the first byte that does not
        // continue it, so that the character there is drawn; it stands for code 0. Positions count what the lead
        // bytes announce, broken or not.
        const std::size_t length = announcedLength(text[start]);
        std::size_t end = start + 1;
        while (end < text.size() && end - start < length && isContinuation(text[end])) ++end;
        const std::string_view character = text.substr(start, end - start);
        start = end;
        position += static_cast<int>(length);
        const bool isWhole = character.size() == length && utf8::is_valid(character);
        typesetter.add(isWhole ? utf8::peek_next(character.begin(), character.end()) : 0, position);
    }
    return typesetter.finish();
}

}  // namespace qb

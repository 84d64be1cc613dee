/*
 * Draws a text as one group for each line and one image for each glyph. A new text, font, size or
 * alignment goes through `layOut`, which throws the children away and builds them anew from the
 * lines of `layOutGlyphs`; a new colour only repaints the images in `tinted_`. A box that is not
 * drawn comes last and has the size of the text or the one asked for.
 */
#include "qbkitlibrary/ui/fonts/BitmapString.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/ui/fonts/GlyphLayout.hpp"

namespace qb {

BitmapString::BitmapString(BitmapStringParams params) : params_(std::move(params)) {
    anchorChildren = true;
    setPosition({params_.x, params_.y});
    layOut();
}

double BitmapString::size() const { return params_.fontSize.value_or(params_.font ? params_.font->base : 0); }

std::optional<double> BitmapString::maxWidth() const {
    return params_.width > 0 ? std::optional(params_.width) : std::nullopt;
}

std::optional<double> BitmapString::maxHeight() const {
    return params_.height > 0 ? std::optional(params_.height) : std::nullopt;
}

void BitmapString::setText(const std::string& text) {
    // An equal text changes nothing, so a width kept by `setMaxWidth` goes on waiting.
    if (std::exchange(params_.text, text) != text) layOut();
}

void BitmapString::setFont(Ref<const BitmapFont> font) {
    params_.font = std::move(font);
    layOut();
}

void BitmapString::setSize(double size) {
    params_.fontSize = size;
    layOut();
}

void BitmapString::setAlign(TextAlign align) {
    params_.align = align;
    layOut();
}

void BitmapString::setFillColor(Color color) {
    Colorable::setFillColor(color);
    for (const auto& glyph : tinted_) glyph->setFillColor(color);
}

void BitmapString::layOut() {
    removeChildren();
    tinted_.clear();
    const BitmapFont* font = params_.font.get();
    // At a base of 32, a size of 17 gives (17 - 1) / 32 = 0.5.
    const double scale = font ? (params_.fontSize.value_or(font->base) - 1) / font->base : 1;
    const double fraction = anchorFraction(params_.align);

    std::optional<Bounds> block;
    for (const GlyphLine& line :
         font ? layOutGlyphs(*font, params_.text, scale, params_.width) : std::vector<GlyphLine>{}) {
        const auto row = emplace<Group>();
        // Puts the line's point of alignment at x = 0, where those of the other lines are too.
        row->x = -line.bounds.at({fraction, 0}).x;
        const Bounds aligned = Bounds::around(line.bounds.center() + row->position(), line.bounds.size());
        block = block.value_or(aligned).united(aligned);
        for (const PlacedGlyph& placed : line.glyphs) {
            const auto image = row->emplace<Image>(placed.glyph->sheet, placed.glyph->frame);
            image->setScale(scale);
            image->setPosition(placed.bounds.center());
            // The keys are byte positions from 1: in a UTF-8 text of é and a, é has 2 and a has 3.
            const auto own = params_.colorForCharacter.find(placed.position);
            if (own == params_.colorForCharacter.end()) tinted_.push_back(image);
            image->setFillColor(own == params_.colorForCharacter.end() ? fillColor() : own->second);
        }
    }

    const Bounds lines = block.value_or(Bounds{});
    const Size size{params_.width > 0 ? params_.width : lines.width(),
                    params_.height > 0 ? params_.height : lines.height()};
    // The box is centred on the lines in height: lines from 0 to 20 in a height of 40 give a box
    // from -10 to 30.
    const auto box = emplace<TouchArea>(Bounds::around({(0.5 - fraction) * size.width, lines.center().y}, size));
    box->isVisible = box->isHitTestable = false;
}

}  // namespace qb

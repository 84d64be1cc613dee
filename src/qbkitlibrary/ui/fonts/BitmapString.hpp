#pragma once

#include "qbkitlibrary/core/display/QBGraphicsUtils.hpp"
#include "qbkitlibrary/ui/fonts/BitmapFont.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

struct BitmapStringParams {
    Ref<const BitmapFont> font;
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;  ///< Of the box in which the lines wrap and are aligned; 0 for none.
    double height = 0;
    std::optional<double> fontSize;  ///< By default the font's base.
    TextAlign align = TextAlign::left;
    CharacterColors colorForCharacter;
};

/// A text drawn from the glyphs of a bitmap font, anchored as a whole. Its children are its lines, then its box.
class BitmapString : public Group, public Colorable, public PicturedText {
public:
    explicit BitmapString(BitmapStringParams params);

    const std::string& text() const { return params_.text; }
    const Ref<const BitmapFont>& font() const { return params_.font; }
    /// The size asked for, else the font's base; 0 without a font.
    double size() const;
    TextAlign align() const { return params_.align; }
    /// The colour last set, white at first.
    const Color& color() const { return fillColor(); }
    /// The box, where there is one.
    std::optional<double> maxWidth() const;
    std::optional<double> maxHeight() const;

    /// Each of these lays the text out again.
    void setText(const std::string& text);
    void setFont(Ref<const BitmapFont> font);
    void setSize(double size);
    void setAlign(TextAlign align);
    /// Tints every glyph that has no colour of its own.
    void setFillColor(Color color) override;
    /// These are kept for the next layout; 0 means no box.
    void setMaxWidth(double width) { params_.width = width; }
    void setMaxHeight(double height) { params_.height = height; }

private:
    void layOut();

    BitmapStringParams params_;
    std::vector<Ref<Colorable>> tinted_;
};

namespace bmf {

inline Ref<BitmapString> newString(BitmapStringParams params) { return make<BitmapString>(std::move(params)); }

}  // namespace bmf
}  // namespace qb

#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/display/Text.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

class BitmapString;

/// A text as the engine draws it, or as the glyphs of a bitmap font.
using AnyText = std::variant<Ref<Text>, Ref<BitmapString>>;

/// Colours by the position, from 1, of a character's last byte. Only bitmap fonts heed them.
using CharacterColors = std::map<int, Color>;

/// The fraction of their width at which lines of that alignment line up.
constexpr double anchorFraction(TextAlign align) {
    return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5 : 1;
}

struct LabelParams {
    std::string label;
    double x = 0;
    double y = 0;
    double width = 0;  ///< Lines wrap at this width; 0 leaves them as long as they are.
    double height = 0;
    std::string font;
    double size = 16;
    TextAlign align = TextAlign::left;
    bool embossed = false;
    std::optional<std::string> shadowFont;  ///< By default the main text's.
    std::optional<double> shadowSize;
    std::vector<Point> shadowOffset;  ///< One for each shadow.
    CharacterColors colorForCharacter;
};

/// The library's text object: a main text over any number of shadows, anchored as a whole. Whatever is built as a
/// label is drawn from a bitmap font where the platform needs that.
class Label : public Group, public Colorable {
public:
    explicit Label(const LabelParams& params);

    const std::string& text() const { return text_; }
    /// Changes the main text and its shadows; the anchor stays where it is.
    void setText(std::string text);
    /// Colours the main text alone.
    void setFillColor(Color color) override;
    void setShadowTextColor(Color color);

    const AnyText& main() const { return main_; }
    /// The shadows in the order of their offsets; the last lies lowest.
    const std::vector<AnyText>& textShadows() const { return textShadows_; }

private:
    AnyText addText(const TextParams& params, const CharacterColors& colors);

    std::string text_;
    AnyText main_;
    std::vector<AnyText> textShadows_;
};

/// Texts without a style sheet.
namespace QBText {

/// A text without shadows, whatever offsets are given.
Ref<Label> newText(LabelParams params);
inline Ref<Label> newAutoAlignText(const LabelParams& params) { return newText(params); }
/// A text with one shadow for each offset, or with one right beneath it when there is none.
Ref<Label> newShadowText(LabelParams params);

}  // namespace QBText
}  // namespace qb

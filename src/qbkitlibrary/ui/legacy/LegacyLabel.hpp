#pragma once

#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

/// White, as the older helpers write their colours: from 0 to 255, which is drawn as 1 from 1 on.
inline constexpr Color kLegacyWhite{255, 255, 255, 255};

/// Whether a colour counts as light. Only one that is written from 0 to 255 can.
constexpr bool isLegacyLight(Color color) { return (color.r + color.g + color.b) / 3 > 127; }
/// The shadow that suits a text of that colour.
constexpr Color legacyShadowFor(Color color) { return Color::bytes(0, 0, 0, isLegacyLight(color) ? 128 : 20); }

struct LegacyLabelParams {
    std::optional<Bounds> bounds;  ///< Without them the label is empty.
    std::string text;
    std::string font{boldSystemFont};
    double size = 20;
    Color textColor = kLegacyWhite;
    TextAlign align = TextAlign::center;
    bool shadow = false;
    double shadowOffSetY = 1;
};

/// A text, perhaps with a drop shadow, on the top edge of a box.
class LegacyLabel : public Group, public Colorable {
public:
    explicit LegacyLabel(const LegacyLabelParams& params);

    /// Changes the text and its shadow, and aligns them again.
    void setText(const std::string& newText);
    /// Colours the text and not its shadow.
    void setFillColor(Color color) override;

private:
    Bounds bounds_;
    TextAlign align_;
    Ref<Label> shadow_;
    Ref<Label> text_;
};

struct ParagraphOptions {
    double size = 0;  ///< Required.
    std::string font;
    TextAlign align = TextAlign::left;
    double lineHeight = 1;  ///< In multiples of the size.
    Color color = kLegacyWhite;
};

/// A text that is broken into lines by counting bytes, with one label for each line.
class Paragraph : public Group {
public:
    Paragraph(std::string_view text, std::size_t width, const ParagraphOptions& options);

    /// The lines, joined together.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace qb

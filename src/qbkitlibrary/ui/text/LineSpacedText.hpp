#pragma once

#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {

/// A text with one label for each line, a fixed distance apart, centred as a whole. Lines count from 1.
class LineSpacedText : public Group, public Colorable {
public:
    LineSpacedText(StyleTextParams params, double lineSpacing);

    /// Shows the lines of a text that are not empty, and clears the rest. Lines are used again, never removed.
    void setText(std::string_view text);
    /// Shows a text in a line, or in a new last line when there is none of that number.
    void setLineText(int index, std::string text);
    /// Adds a line at the end.
    Ref<Label> addLine();
    /// Empties and hides a line, if there is one of that number.
    void clearLine(int index);
    /// Colours every line.
    void setFillColor(Color color) override;

    const std::vector<Ref<Label>>& lines() const { return lines_; }

private:
    Ref<Label> lineAt(int index) const;

    StyleTextParams params_;
    double lineSpacing_;
    std::vector<Ref<Label>> lines_;
};

namespace QBStyle {

/// A line-spaced text at the origin whose lines are built as by `newMultilineText`.
inline Ref<LineSpacedText> newLineSpacedText(StyleTextParams params = {}, double lineSpacing = 20) {
    return make<LineSpacedText>(std::move(params), lineSpacing);
}

}  // namespace QBStyle
}  // namespace qb

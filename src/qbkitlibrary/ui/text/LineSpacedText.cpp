/*
 * Shows a text as a column of labels, one for each line that is not empty. Labels are kept for
 * reuse, so a shorter text hides the surplus ones and a longer one adds more.
 */
#include "qbkitlibrary/ui/text/LineSpacedText.hpp"

namespace qb {

LineSpacedText::LineSpacedText(StyleTextParams params, double lineSpacing)
    : params_(std::move(params)), lineSpacing_(lineSpacing) {
    anchorChildren = true;
    // Taking the label out of the parameters leaves them as a template from which `addLine` builds
    // empty lines.
    setText(std::exchange(params_.label, {}));
}

void LineSpacedText::setText(std::string_view text) {
    constexpr std::string_view lineBreaks = "\r\n";
    int index = 1;
    for (auto start = text.find_first_not_of(lineBreaks); start != std::string_view::npos; ++index) {
        const auto end = text.find_first_of(lineBreaks, start);
        setLineText(index, std::string(text.substr(start, end - start)));
        start = text.find_first_not_of(lineBreaks, end);
    }
    for (; lineAt(index); ++index) clearLine(index);
}

void LineSpacedText::setLineText(int index, std::string text) {
    const auto line = lineAt(index) ? lineAt(index) : addLine();
    line->setText(std::move(text));
    line->isVisible = true;
}

Ref<Label> LineSpacedText::addLine() {
    const auto line = add(QBStyle::newMultilineText(params_));
    // Computed before the line is stored: with a spacing of 20 the first lies at 0 and the third
    // at 40.
    line->y = lineSpacing_ * static_cast<double>(lines_.size());
    return lines_.emplace_back(line);
}

void LineSpacedText::clearLine(int index) {
    const auto line = lineAt(index);
    if (!line) return;
    line->setText("");
    line->isVisible = false;
}

void LineSpacedText::setFillColor(Color color) {
    Colorable::setFillColor(color);
    for (const auto& line : lines_) line->setFillColor(color);
}

Ref<Label> LineSpacedText::lineAt(int index) const {
    return index >= 1 && index <= std::ssize(lines_) ? lines_[static_cast<std::size_t>(index - 1)] : nullptr;
}

}  // namespace qb

/*
 * Builds single-line labels with an optional shadow, and paragraphs made of one label per line. A
 * label keeps its box and alignment, so that each change of text can place the text and its shadow
 * again. A paragraph is split once, when it is constructed.
 */
#include "qbkitlibrary/ui/legacy/LegacyLabel.hpp"

#include "qbkitlibrary/core/Strings.hpp"

namespace qb {
namespace {

std::vector<std::string> paragraphLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines(1);
    for (const std::string& word : stringSplit(text, " ")) {
        // The trailing space is not counted: at width 10, "hello " has 6 bytes and "word" adds 4,
        // so both share a line. A line break counts only where spaces set it apart as a word.
        if (word == "\n" || lines.back().size() + word.size() > width) lines.emplace_back();
        if (word != "\n") lines.back() += word + ' ';
    }
    return lines;
}

}  // namespace

LegacyLabel::LegacyLabel(const LegacyLabelParams& params)
    : bounds_(params.bounds.value_or(Bounds{})), align_(params.align) {
    // Both copies stay null without bounds, which is why the setters check them.
    if (!params.bounds) return;
    const auto addCopy = [&](double drop, Color color) {
        auto copy = emplace<Label>(LabelParams{.y = bounds_.yMin + drop, .font = params.font, .size = params.size});
        copy->setFillColor(color);
        return copy;
    };
    // The shadow is added first so that it lies behind the text.
    if (params.shadow) shadow_ = addCopy(params.shadowOffSetY, legacyShadowFor(params.textColor));
    text_ = addCopy(0, params.textColor);
    setText(params.text);
}

void LegacyLabel::setText(const std::string& newText) {
    for (const auto& copy : {shadow_, text_}) {
        if (!copy) continue;
        copy->setText(newText);
        switch (align_) {
            case TextAlign::left: copy->x = bounds_.xMin + copy->width(); break;
            case TextAlign::right: copy->x = bounds_.xMax - copy->width(); break;
            case TextAlign::center: copy->x = bounds_.xMin + bounds_.xMax; break;
        }
    }
}

void LegacyLabel::setFillColor(Color color) {
    Colorable::setFillColor(color);
    if (text_) text_->setFillColor(color);
}

Paragraph::Paragraph(std::string_view text, std::size_t width, const ParagraphOptions& options) {
    expect(options.size > 0, "ERROR : QBUI : newParagraph - no size given");
    for (int number = 1; const std::string& line : paragraphLines(text, width)) {
        // Counting starts at 1, so with size 20 and line height 1.5 the lines lie at 30, 60 and so
        // on.
        const double lineY = options.size * options.lineHeight * number++;
        const auto label =
            emplace<Label>(LabelParams{.label = line, .y = lineY, .font = options.font, .size = options.size});
        // The alpha of the given colour is dropped; lines are drawn opaque.
        label->setFillColor(options.color.withAlpha(1));
        label->anchorX = anchorFraction(options.align);
        text_ += line;
    }
}

}  // namespace qb

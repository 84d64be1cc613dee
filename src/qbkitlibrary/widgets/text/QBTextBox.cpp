/*
 * Draws an editable text as a block of word-wrapped lines over a background rectangle. Each
 * rebuild splits the shown text into paragraphs, measures them word by word against the input's
 * width and adds one label for each resulting line. The base class drives the editing through the
 * hooks overridden here, and closing the native field is what hands the text to the submit
 * callback.
 */
#include "qbkitlibrary/widgets/text/QBTextBox.hpp"

#include <algorithm>

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Strings.hpp"

namespace qb {
namespace {

constexpr std::string_view wordGaps = " \t\r\v\f";
constexpr std::string_view wordTails = " \t\r\v\f-";

/// Each word with the white space and hyphens that follow it.
std::vector<std::string_view> wordsWithTails(std::string_view paragraph) {
    std::vector<std::string_view> words;
    for (std::size_t start = paragraph.find_first_not_of(wordGaps); start != std::string_view::npos;) {
        // If no gap follows, both searches yield npos and the last word runs to the end. "a - b"
        // gives "a - " and "b", while "well-known" stays whole.
        const std::size_t next = paragraph.find_first_not_of(wordTails, paragraph.find_first_of(wordGaps, start));
        words.push_back(paragraph.substr(start, next - start));
        start = next;
    }
    return words;
}

}  // namespace

QBTextBox::QBTextBox(QBTextBoxParams params)
    : TextInput(std::move(params.input)),
      onStartEditing_(std::move(params.onStartEditing)),
      onSubmitCallback_(std::move(params.onSubmitCallback)) {
    updateText();
}

void QBTextBox::removeEditableTextField() {
    TextInput::removeEditableTextField();
    // A copy is passed, so the argument keeps its value even if the callback sets another text.
    onSubmitCallback_(*this, std::string(text()));
}

void QBTextBox::buildText(const std::string& shown) {
    textArea().emplace<Rect>(Point{}, Size{input().width, 2 * input().size})->setFillColor(input().backgroundColor);
    // With a size of 20 the first line hangs from -14, and each later one from the bottom of the
    // line before it. Empty paragraphs take no room.
    double top = -0.7 * input().size;
    for (const std::string& paragraph : stringSplit(shown, "\n")) {
        if (paragraph.empty()) continue;
        for (const std::string& words : autoWrappedText(paragraph)) {
            const auto line = addLine(words, {0, top});
            line->setFillColor(input().color.withAlpha(1));
            top += line->height();
        }
    }
}

bool QBTextBox::announceStart() {
    onStartEditing_();
    return false;
}

void QBTextBox::endEditing() {
    releaseTouches();
    removeEditableTextField();
}

std::vector<std::string> QBTextBox::autoWrappedText(std::string_view paragraph) const {
    const auto ruler = std::make_shared<Label>(LabelParams{.font = input().font, .size = input().size});
    std::vector<std::string> lines(1);
    for (const std::string_view word : wordsWithTails(paragraph)) {
        ruler->setText(lines.back() + std::string(word));
        // An empty line accepts its word however wide, so an overlong word gets a line of its own
        // and is not split.
        if (!lines.back().empty() && ruler->width() > input().width) lines.emplace_back();
        lines.back() += word;
    }
    return lines;
}

}  // namespace qb

/*
 * Draws an editable text field in a group of its own on the given layer. refresh() does the main
 * work: it grows a stretch of text around the caret for as long as it fits, sets that stretch and
 * then finds the caret's place by measuring lines. A tap asks for the keyboard focus, and a timer
 * blinks the caret while the field has it.
 */
#include "engine/desktop/ui/DrawnTextField.hpp"

#include <algorithm>

#include "engine/desktop/ui/Look.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/native/Native.hpp"
#include "engine/time/Timer.hpp"

namespace engine {

DrawnTextField::DrawnTextField(TextFieldParams params, Group& layer)
    : TextField(std::move(params)), root_(layer.emplace<Group>()) {
    const TextFieldParams& field = this->params();
    const Bounds area = Bounds::around({}, field.size);
    root_->setPosition(field.center);
    if (field.hasBackground) look::addPlate(*root_, area, 8, Color::gray(1), 2);

    const auto touchArea = root_->emplace<TouchArea>(area);
    touchArea->swallowTouches();
    touchArea->addEventListener<TapEvent>(*this, [this](const auto&) { native().setKeyboardFocus(this); });

    const auto caret = root_->emplace<Rect>(Point{}, Size{1.5, field.fontSize * 1.1});
    caret->setFillColor(field.textColor);
    // Must be set before refresh(), which moves the caret.
    caret_ = caret;
    performWithDelay(
        *this, 500ms, [this] { caret_->isVisible = hasFocus() && !caret_->isVisible; }, Timer::forever);
    refresh();
}

// The layer holds the group too, so it would stay on display after the field is gone.
DrawnTextField::~DrawnTextField() { root_->removeSelf(); }

void DrawnTextField::refresh() {
    // The stretch grows backwards first, so text before the caret takes precedence. With room for
    // four letters and the caret after the "f" of "abcdefgh", it becomes "cdef". Both ends move by
    // whole characters, though they are byte positions.
    std::size_t from = caret();
    std::size_t to = caret();
    while (from > 0 && fits(*setInType(characterBefore(from), to))) from = characterBefore(from);
    // Set on its own, the text up to the caret ends where the caret belongs: its last line gives
    // the row and the distance from the left.
    const auto beforeCaret = setInType(from, to)->lines();
    while (to < text().size() && fits(*setInType(from, characterAfter(to)))) to = characterAfter(to);

    removeAndReset(writing_);
    writing_ = root_->add(setInType(from, to));
    writing_->setFillColor(params().textColor);
    writing_->x = leftOfLine(writing_->width()) + writing_->width() / 2;

    const auto& lines = writing_->lines();
    // The text after the caret can change how lines break, so the row is kept within the lines
    // that are really there.
    const std::size_t row = std::min(beforeCaret.size(), lines.size()) - 1;
    const double lineHeight = writing_->height() / static_cast<double>(lines.size());
    caret_->x = leftOfLine(widthOf(lines[row])) + widthOf(beforeCaret.back());
    // Rows are measured from the middle of the text: in three lines of 20, row 1 gives 1.5 * 20 -
    // 30 = 0.
    caret_->y = (static_cast<double>(row) + 0.5) * lineHeight - writing_->height() / 2;
    caret_->isVisible = hasFocus();
}

Ref<Text> DrawnTextField::setInType(std::size_t from, std::size_t to) const {
    std::string shown;
    // One dot for each character and not for each byte, so the dots match the caret's steps.
    for (std::size_t at = from; params().isSecure && at < to; at = characterAfter(at)) shown += "•";
    return std::make_shared<Text>(TextParams{.text = params().isSecure ? shown : text().substr(from, to - from),
                                             .width = params().isMultiline ? room().width : 0,
                                             .font = params().font,
                                             .fontSize = params().fontSize,
                                             .align = params().align});
}

bool DrawnTextField::fits(const Text& text) const {
    // A single line passes even when it is taller than the field; height limits only wrapped text.
    return text.width() <= room().width && (text.lines().size() == 1 || text.height() <= room().height);
}

double DrawnTextField::widthOf(const std::string& line) const {
    return std::make_shared<Text>(TextParams{.text = line, .font = params().font, .fontSize = params().fontSize})
        ->width();
}

double DrawnTextField::leftOfLine(double width) const {
    const double slack = room().width - width;
    const TextAlign align = params().align;
    // In a room of 100, a line of 40 begins at -50, -20 or 10 for left, centre and right.
    return (align == TextAlign::left ? 0 : align == TextAlign::center ? slack / 2 : slack) - room().width / 2;
}

Size DrawnTextField::room() const {
    const double margin = params().hasBackground ? 12 : 0;
    return {params().size.width - margin, params().size.height};
}

}  // namespace engine

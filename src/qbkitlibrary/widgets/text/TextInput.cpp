/*
 * Keeps a text that is drawn by display objects and swaps in a native field while it is edited.
 * Touches on the text are passed to the touch area, whose listener toggles the editing; subclasses
 * decide how the text is built, how the start and end are announced and whether somebody else
 * opens the field. What the user types is cut to the limit, stored, redrawn and then reported. The
 * native field belongs to the input, so its callback can rely on `this`.
 */
#include "qbkitlibrary/widgets/text/TextInput.hpp"

#include <algorithm>

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Platform.hpp"

namespace qb {
namespace {

// True for ASCII and for the lead bytes of longer UTF-8 sequences; the continuation bytes 0x80 to
// 0xbf fail.
bool startsCharacter(unsigned char byte) { return byte <= 0x7f || (byte >= 0xc2 && byte <= 0xf4); }

// Steps back until the cut falls before a lead byte. "aé" is 61 c3 a9: a limit of 2 would split
// the "é", so the length drops to 1 and "a" remains.
std::string cutBetweenCharacters(const std::string& text, std::size_t maxLength) {
    std::size_t length = std::min(maxLength, text.size());
    while (length > 0 && length < text.size() && !startsCharacter(static_cast<unsigned char>(text[length]))) --length;
    return text.substr(0, length);
}

}  // namespace

std::string changeTextToProtectedText(std::string_view text) {
    // NOLINTNEXTLINE(modernize-return-braced-init-list): braces would make a text of those two characters
    return std::string(static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter)), '*');
}

// Does not build the display text, because `buildText` is still pure virtual here. Each subclass
// calls `updateText` at the end of its own constructor.
TextInput::TextInput(TextInputParams input)
    : input_(std::move(input)),
      textGroup_(emplace<Group>()),
      touchArea_(textGroup_->emplace<TouchArea>(Bounds::around({}, {input_.width, input_.size}))),
      textArea_(textGroup_->emplace<Group>()) {
    setPosition({input_.x, input_.y});
    touchArea_->isVisible = false;
    textArea_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        touchArea_->dispatchTouch(event);
        return true;
    });
    // On this platform the input does not react to touches; editing has to be started by a call to
    // `addEditableTextField`.
    if (platform().winphone) return;
    touchArea_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        // Reacting to other phases too would let the end of a touch undo what its beginning did.
        if (event.phase == TouchPhase::began) toggleEditing();
        return true;
    });
}

// Applies no length limit and does not call `callback`; both belong to what the user types.
void TextInput::setText(std::string text) {
    input_.text = std::move(text);
    updateText();
}

void TextInput::updateText() {
    if (isRemoved()) return;
    textArea_->removeChildren();
    buildText(input_.isPasswordField ? changeTextToProtectedText(text()) : text());
}

void TextInput::addEditableTextField() {
    if (nativeTextField_ || isRemoved()) return;
    TextFieldParams field{
        .center = localToContent(),
        .size = {input_.width, 2 * input_.size},
        .isSecure = input_.isPasswordField,
        .hasBackground = false,
        .text = text(),
        .font = input_.font,
        .fontSize = input_.size,
        .align = input_.align,
        .textColor = input_.color.withAlpha(1),
        .onInput = [this](InputPhase phase) { handlerFunction(phase); },
    };
    // Comes after the defaults, so that a subclass can override any of them. The centre is worked
    // out once, so the input should already be where it is to be edited.
    configureNativeField(field);
    nativeTextField_ = native().newTextField(std::move(field));
    native().setKeyboardFocus(nativeTextField_.get());
    textArea_->isVisible = false;
}

void TextInput::removeEditableTextField() {
    // The keyboard focus goes with the field.
    nativeTextField_.reset();
    textArea_->isVisible = true;
}

void TextInput::handlerFunction(InputPhase phase) {
    if (phase == InputPhase::submitted) return endEditing();
    if (phase != InputPhase::editing) return;
    // A line break counts as the return key and is not stored: if "abc" becomes "abc\n", the text
    // stays "abc".
    nativeTextField_->text().find('\n') == std::string::npos ? acceptChange() : endEditing();
}

void TextInput::releaseTouches() {
    isEditing_ = false;
    stage().releaseFocus(*touchArea_);
}

Ref<Label> TextInput::addLine(const std::string& text, Point top) {
    auto line = textArea_->emplace<Label>(LabelParams{.label = text,
                                                      .x = top.x,
                                                      .y = top.y,
                                                      .width = input_.width,
                                                      .font = input_.font,
                                                      .size = input_.size,
                                                      .align = input_.align});
    line->setAnchor(ReferencePoint::topCenter);
    line->setFillColor(input_.color);
    return line;
}

void TextInput::toggleEditing() {
    // The native field is tested as well, since a direct call to `addEditableTextField` opens it
    // without setting the flag.
    if (isEditing_ || nativeTextField_) return endEditing();
    isEditing_ = true;
    // With the focus, the touch area also gets the next touch made elsewhere, which then ends the
    // editing.
    stage().setFocus(touchArea_);
    // The caller may stop the input as soon as it hears of the start.
    if (!announceStart() && isEditing_) addEditableTextField();
}

void TextInput::acceptChange() {
    const std::string typed = cutBetweenCharacters(nativeTextField_->text(), input_.maxLength);
    // Writes back only when something was cut: with a limit of 3, "abcd" becomes "abc" in the
    // field too. The callback comes last, so `text()` already agrees with what it hears.
    if (typed != nativeTextField_->text()) nativeTextField_->setText(typed);
    setText(typed);
    input_.callback(typed);
}

}  // namespace qb

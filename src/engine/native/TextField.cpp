/*
 * Edits a field's text from key and text events. While the field has the focus, setFocused() keeps
 * two listeners on the stage's native layer: typed text passes isOnKeyboard() on its way to
 * type(), and keys go to press(). Every edit by the user ends in replace(), which changes the
 * text, moves the caret and then tells the listener. That listener may destroy the field, so
 * nothing touches the field after tell().
 */
#include "engine/native/TextField.hpp"

#include <string_view>

#include "engine/base/Guard.hpp"
#include "engine/display/Stage.hpp"
#include "engine/time/Timer.hpp"

namespace engine {
namespace {

// In UTF-8 the later bytes of a character have the top bits 10: of the two bytes of "é", 0xc3 is a
// start and 0xa9 continues it.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// Input is taken or refused as a whole: "12a" on a number keyboard adds nothing, not even the
// digits.
bool isOnKeyboard(std::string_view typed, InputType keyboard) {
    const auto onlyOf = [&](std::string_view keys) { return typed.find_first_not_of(keys) == std::string_view::npos; };
    switch (keyboard) {
        case InputType::number: return onlyOf("0123456789");
        case InputType::decimal: return onlyOf("0123456789.,-");
        case InputType::phone: return onlyOf("0123456789+*#()- ");
        default: return true;
    }
}

}  // namespace

void TextField::setText(std::string text) {
    params_.text = std::move(text);
    moveCaret(params_.text.size());
}

void TextField::setFocused(bool focused) {
    hasFocus_ = focused;
    Group& keyboard = stage().nativeLayer();
    if (focused) {
        keyboard.addEventListener<KeyEvent>(*this, [this](const KeyEvent& key) { return press(key); });
        keyboard.addEventListener<TextInputEvent>(*this, [this](const TextInputEvent& event) {
            if (isOnKeyboard(event.text, params_.inputType)) type(event.text);
            return true;
        });
    } else {
        keyboard.removeEventListeners<KeyEvent>(*this);
        keyboard.removeEventListeners<TextInputEvent>(*this);
    }
    refresh();
    // Told later, since it is usually the listener itself that moves the focus.
    performWithDelay(*this, 0ms, [this, focused] { tell(focused ? InputPhase::began : InputPhase::ended); });
}

bool TextField::press(const KeyEvent& key) {
    const std::string& name = key.keyName;
    if (name == "back") return false;
    if (key.phase == KeyEvent::Phase::up) return true;

    if (name == "enter") {
        params_.isMultiline ? type("\n") : tell(InputPhase::submitted);
    } else if (name == "deleteBack") {
        replace(characterBefore(caret()), caret(), "");
    } else if (name == "deleteForward") {
        replace(caret(), characterAfter(caret()), "");
    } else if (name == "left" || name == "right") {
        moveCaret(name == "left" ? characterBefore(caret()) : characterAfter(caret()));
    }
    return true;
}

void TextField::type(const std::string& typed) { replace(caret(), caret(), typed); }

void TextField::replace(std::size_t from, std::size_t to, const std::string& with) {
    // Deleting at either end of the text arrives here as an empty range, and the listener is not
    // told.
    if (from == to && with.empty()) return;
    params_.text.replace(from, to - from, with);
    moveCaret(from + with.size());
    tell(InputPhase::editing);
}

void TextField::moveCaret(std::size_t to) {
    // The caret is kept as a distance from the end, so the text must have its new length before
    // this runs.
    afterCaret_ = text().size() - to;
    refresh();
}

// From 3 in "aé", which has three bytes, it passes 0xa9 and stops at 0xc3, giving 1.
std::size_t TextField::characterBefore(std::size_t at) const {
    while (at > 0 && continuesCharacter(text()[--at])) continue;
    return at;
}

// At the end it reads the terminating null, which std::string allows and which continues no
// character, so the loop stops.
std::size_t TextField::characterAfter(std::size_t at) const {
    while (at < text().size() && continuesCharacter(text()[++at])) continue;
    return at;
}

void TextField::tell(InputPhase phase) const {
    const auto listener = params_.onInput;  // A copy, which survives the field.
    if (listener) guarded([&] { listener(phase); });
}

}  // namespace engine

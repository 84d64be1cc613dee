#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Owner.hpp"
#include "engine/display/TextAlign.hpp"
#include "engine/events/Events.hpp"

namespace engine {

/// The keyboard that a text field asks for, which also limits what can be typed.
enum class InputType { standard, number, decimal, phone, url, email };

enum class InputPhase {
    began,      ///< The field has got the keyboard focus.
    editing,    ///< The user has changed the text.
    submitted,  ///< The return key, in a single-line field.
    ended,      ///< The field has lost the keyboard focus.
};

struct TextFieldParams {
    Point center;  ///< In content coordinates.
    Size size;
    bool isMultiline = false;  ///< A text box, in which the return key types a line break.
    bool isSecure = false;
    bool hasBackground = true;
    std::string text;
    std::string font;  ///< Empty for the system font.
    double fontSize = 16;
    TextAlign align = TextAlign::left;
    Color textColor = Color::gray(0);
    InputType inputType = InputType::standard;
    /// Hears the user's input; it may change the text or destroy the field.
    std::function<void(InputPhase)> onInput;
};

/// A text field or box, shown above the whole stage until it is destroyed. It edits while it has the keyboard focus.
class TextField : public Owner {
public:
    explicit TextField(TextFieldParams params) : params_(std::move(params)) {}

    const std::string& text() const { return params_.text; }
    /// Replaces the text, without telling the listener.
    void setText(std::string text);

    const TextFieldParams& params() const { return params_; }
    bool hasFocus() const { return hasFocus_; }

protected:
    /// Where the next character goes, in bytes.
    std::size_t caret() const { return params_.text.size() - afterCaret_; }
    /// The byte position one character further back or on, as far as the text goes.
    std::size_t characterBefore(std::size_t at) const;
    std::size_t characterAfter(std::size_t at) const;
    /// Called when the text, the caret or the focus has changed.
    virtual void refresh() {}

private:
    friend class Native;

    void setFocused(bool focused);
    bool press(const KeyEvent& key);
    void type(const std::string& typed);
    void replace(std::size_t from, std::size_t to, const std::string& with);
    void moveCaret(std::size_t to);
    void tell(InputPhase phase) const;

    TextFieldParams params_;
    std::size_t afterCaret_ = 0;
    bool hasFocus_ = false;
};

}  // namespace engine

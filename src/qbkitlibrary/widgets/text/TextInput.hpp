#pragma once

#include <limits>
#include <memory>

#include "engine/display/TouchArea.hpp"
#include "engine/native/TextField.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

/// What text fields and text boxes have in common.
struct TextInputParams {
    double x = 0;
    double y = 0;
    double width = 100;
    double size = 12;  ///< Of the font.
    std::string font;
    TextAlign align = TextAlign::center;
    Color color;
    Color backgroundColor = Color::gray(1, 0);
    std::string text;
    /// In bytes of UTF-8. A character that would straddle the limit is left out whole.
    std::size_t maxLength = std::numeric_limits<std::size_t>::max();
    bool isPasswordField = false;
    Handler<const std::string&> callback;  ///< Hears each change that the user makes.
};

/// One asterisk for each character of a UTF-8 text.
std::string changeTextToProtectedText(std::string_view text);

/// A text that the game draws itself, and over which a native field opens only while the user edits it. A touch starts
/// the editing; the return key, or the next touch anywhere, ends it and keeps what was typed.
class TextInput : public Group {
public:
    const std::string& text() const { return input_.text; }
    /// Shows another text; an open native field keeps its own.
    void setText(std::string text);
    /// Builds the display text afresh.
    void updateText();

    bool isEditing() const { return isEditing_; }
    /// Opens the native field, unless it is open, and gives it the keyboard.
    virtual void addEditableTextField();
    /// Closes the native field and shows the display text again.
    virtual void removeEditableTextField();

    /// The native field while it is open, else null.
    TextField* nativeTextField() const { return nativeTextField_.get(); }
    /// The display text.
    Group& textArea() const { return *textArea_; }
    TouchArea& touchArea() const { return *touchArea_; }

protected:
    explicit TextInput(TextInputParams input);

    /// Fills the empty text area.
    virtual void buildText(const std::string& shown) = 0;
    /// Adjusts how the native field is to be opened.
    virtual void configureNativeField(TextFieldParams& field) const = 0;
    /// Tells the caller that editing starts; true leaves opening the native field to somebody else.
    virtual bool announceStart() = 0;
    /// Ends the editing as the user has asked.
    virtual void endEditing() = 0;
    /// Hears the native field.
    virtual void handlerFunction(InputPhase phase);

    /// Marks the input idle and gives the touches back.
    void releaseTouches();
    /// Adds one text object in the input's width, font and colour to the text area, hanging from `top`.
    Ref<Label> addLine(const std::string& text, Point top);

    const TextInputParams& input() const { return input_; }
    Group& textGroup() const { return *textGroup_; }

    void onRemoved() override { nativeTextField_.reset(); }

private:
    void toggleEditing();
    void acceptChange();

    TextInputParams input_;
    Ref<Group> textGroup_;
    Ref<TouchArea> touchArea_;
    Ref<Group> textArea_;
    std::unique_ptr<TextField> nativeTextField_;
    bool isEditing_ = false;
};

}  // namespace qb

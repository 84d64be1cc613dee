#pragma once

#include "engine/display/Group.hpp"
#include "engine/native/TextField.hpp"

namespace engine {

class Text;

/// A text field with a blinking caret. Of a text that is too long for it, it shows the stretch around the caret.
class DrawnTextField : public TextField {
public:
    DrawnTextField(TextFieldParams params, Group& layer);
    ~DrawnTextField() override;
    DrawnTextField(const DrawnTextField&) = delete;
    DrawnTextField& operator=(const DrawnTextField&) = delete;

private:
    void refresh() override;

    /// What shows of the text between two byte positions, not yet on the display.
    Ref<Text> setInType(std::size_t from, std::size_t to) const;
    bool fits(const Text& text) const;
    double widthOf(const std::string& line) const;
    /// Where a line of that width begins.
    double leftOfLine(double width) const;
    Size room() const;

    Ref<Group> root_;
    Ref<Text> writing_;
    Ref<DisplayObject> caret_;
};

}  // namespace engine

#pragma once

#include "qbkitlibrary/widgets/text/TextInput.hpp"

namespace qb {

class QBTextBox;

struct QBTextBoxParams {
    TextInputParams input;
    Handler<> onStartEditing;
    Handler<QBTextBox&, const std::string&> onSubmitCallback;  ///< Hears each end of editing, with the text.
};

/// The older text input: it breaks its text into lines word by word, has no lifecycle and ignores the back key.
class QBTextBox : public TextInput {
public:
    explicit QBTextBox(QBTextBoxParams params);

    /// Also reports the text.
    void removeEditableTextField() override;
    /// Takes the box off the display, and gives up any editing without a word.
    void remove() { removeSelf(); }

private:
    void buildText(const std::string& shown) override;
    void configureNativeField(TextFieldParams& field) const override { field.isMultiline = !field.isSecure; }
    bool announceStart() override;
    void endEditing() override;

    std::vector<std::string> autoWrappedText(std::string_view paragraph) const;

    Handler<> onStartEditing_;
    Handler<QBTextBox&, const std::string&> onSubmitCallback_;
};

}  // namespace qb

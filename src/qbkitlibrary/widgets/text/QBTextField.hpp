#pragma once

#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"
#include "qbkitlibrary/widgets/text/TextInput.hpp"

namespace qb {

class QBTextField;

struct TextFieldMask {
    std::string path;
    double maskScaleX = 1, maskScaleY = 1, maskX = 0, maskY = 0;
};

struct QBTextFieldParams {
    TextInputParams input;
    ImageReference backgroundImageParams;
    std::optional<TextFieldMask> maskParams;   ///< Clips the text, but not the background.
    std::optional<std::string> textFieldFont;  ///< Of the native field; by default the display text's.
    double xOffset = 0;                        ///< Of the display text.
    double yOffset = 0;
    InputType inputType = InputType::standard;
    /// Hears the touch that starts editing. If it returns true, it is up to the caller to `addEditableTextField`.
    std::function<bool(QBTextField&)> onStartCallback;
    /// Hears the end of editing, whatever ended it, with the text.
    Handler<QBTextField&, const std::string&> onSubmitCallback;
};

/// A text input of one line, whose editing the back key and the loss of the keyboard end as well. Until it is started
/// only its text takes touches; once stopped it is hidden and idle.
class QBTextField : public TextInput, public GameObject {
public:
    explicit QBTextField(QBTextFieldParams params);

    void addEditableTextField() override;
    void removeEditableTextField() override;
    /// Ends the editing and reports the text; nothing happens while no native field is open.
    void cancelInputText();
    /// What stopping does: hides the text and gives up any editing without a word.
    virtual void remove();

protected:
    bool announceStart() override;
    /// Tells the caller that editing has ended.
    virtual void announceEnd();
    void onRemoved() override { remove(); }

private:
    void onStart() override;
    void onStop() override { remove(); }

    void buildText(const std::string& shown) override;
    void configureNativeField(TextFieldParams& field) const override;
    void endEditing() override { cancelInputText(); }
    void handlerFunction(InputPhase phase) override;

    QBTextFieldParams params_;
    Owner backKeyOwner_;
};

}  // namespace qb

#pragma once

#include "qbkitlibrary/widgets/text/QBTextField.hpp"
#include "qbkitlibrary/widgets/text/QBTextFieldInputHighlightPopup.hpp"

namespace qb {

/// A text field that moves into a pop-up for editing, and back afterwards. What `onStartCallback` returns is ignored.
class QBTextFieldHighlighted : public QBTextField {
public:
    /// Without the second parameter it is edited in place.
    explicit QBTextFieldHighlighted(QBTextFieldParams params,
                                    std::optional<HighlightTextFieldParams> highlightTextFieldParams = {});

    void remove() override;

private:
    bool announceStart() override;
    void announceEnd() override;

    void highlightTextField();
    void removeHighlightTextField();
    /// Gives up the editing, because the pop-up is going.
    void onPopupStop();

    std::optional<HighlightTextFieldParams> highlightTextFieldParams_;
    Weak<QBTextFieldInputHighlightPopup> textFieldInputHolder_;
    Weak<Group> originalParent_;
    Point originalPosition_;
};

}  // namespace qb

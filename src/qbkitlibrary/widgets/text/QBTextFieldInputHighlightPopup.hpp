#pragma once

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/buttons/Handler.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

namespace qb {

struct HighlightTextFieldParams {
    Weak<QBContentStack> contentStack;
    std::optional<Millis> animationTime;           ///< Of the move in and the move back; by default 160 and 150 ms.
    double textFieldXPosition = screen().centerX;  ///< Where the field is edited, in content coordinates.
    double textFieldYPosition = screen().screenTop + 100;
};

struct HighlightPopupParams {
    Weak<DisplayObject> textField;
    HighlightTextFieldParams highlightTextFieldParams;
    Handler<> onStartCallback;  ///< The field has arrived.
    Handler<> onStopCallback;   ///< The last chance to take the field out before the pop-up goes.
    GameObjectNotifications gameObjectNotifications;
};

/// Moves an object into another group without moving it on the screen.
void insertInPlace(Group& group, DisplayObject& object);

/// Dims the screen and holds a text field near its top. Touches and the back key are locked while anything moves.
class QBTextFieldInputHighlightPopup : public QBContent {
public:
    QBTextFieldInputHighlightPopup(QBContentStack& stack, HighlightPopupParams params);

    /// From its start until it finishes or stops.
    bool active() const { return active_; }
    /// Fades out and leaves the stack.
    void finish();

private:
    void onStart() override;
    void onStop() override;
    void onRemoved() override { withdraw(); }

    void withdraw();
    void setLocked(bool isLocked);

    HighlightPopupParams params_;
    Weak<QBContentStack> contentStack_;
    Ref<DisplayObject> background_;
    bool active_ = false;
    bool isLocked_ = false;
    bool hearsBackKey_ = false;
};

}  // namespace qb

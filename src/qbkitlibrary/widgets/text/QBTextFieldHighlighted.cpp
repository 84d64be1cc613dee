/*
 * Lends the text field to a pop-up for the time of editing and glides it home afterwards. A touch
 * records the field's parent and position and pushes the pop-up, which opens the native field
 * through a callback once the field has arrived. The end of editing, a stop of the field and a
 * stop of the pop-up all go through `removeHighlightTextField`, which does its work once for each
 * highlight.
 */
#include "qbkitlibrary/widgets/text/QBTextFieldHighlighted.hpp"

namespace qb {
namespace {

constexpr Millis returnTime = 150ms;
constexpr const char* returnMoveId = "returnFromHighlight";

}  // namespace

QBTextFieldHighlighted::QBTextFieldHighlighted(QBTextFieldParams params,
                                               std::optional<HighlightTextFieldParams> highlightTextFieldParams)
    : QBTextField(std::move(params)), highlightTextFieldParams_(std::move(highlightTextFieldParams)) {
    expect(!highlightTextFieldParams_ || highlightTextFieldParams_->contentStack,
           "ERROR : QBTextFieldHighlighted : new - the highlight needs a content stack");
}

void QBTextFieldHighlighted::remove() {
    QBTextField::remove();
    removeHighlightTextField();
    // The line above may just have started the move home. Cancelling it puts the field at its
    // original position at once.
    cancelTransition(returnMoveId);
}

bool QBTextFieldHighlighted::announceStart() {
    QBTextField::announceStart();
    // The start callback may have stopped the field, and the stack may have gone since
    // construction. With false, a field still being edited opens in place.
    if (!isEditing() || !highlightTextFieldParams_ || !highlightTextFieldParams_->contentStack) return false;
    highlightTextField();
    return true;
}

void QBTextFieldHighlighted::announceEnd() {
    // Comes first, so that the submit callback finds the field back in its own parent, if that
    // still exists.
    removeHighlightTextField();
    QBTextField::announceEnd();
}

void QBTextFieldHighlighted::highlightTextField() {
    // Ends a move home that is still under way, so that the position recorded below is the resting
    // place and not a point on the way. The recording must also precede the push, since the
    // pop-up's constructor takes the field over.
    cancelTransition(returnMoveId);
    originalParent_ = parent();
    originalPosition_ = position();

    const Weak<QBTextFieldHighlighted> self = this;
    const HighlightPopupParams params{
        .textField = self,
        .highlightTextFieldParams = *highlightTextFieldParams_,
        .onStartCallback =
            [self] {
                if (self) self->addEditableTextField();
            },
        .onStopCallback =
            [self] {
                if (self) self->onPopupStop();
            },
    };
    textFieldInputHolder_ = std::static_pointer_cast<QBTextFieldInputHighlightPopup>(
        highlightTextFieldParams_->contentStack->pushContentAndStart(content<QBTextFieldInputHighlightPopup>(params)));
}

void QBTextFieldHighlighted::removeHighlightTextField() {
    // Cleared before anything else, so that a stop of the pop-up caused from here finds no
    // highlight left to undo.
    const auto popup = std::exchange(textFieldInputHolder_, nullptr);
    if (!popup) return;
    if (originalParent_ && !isRemoved()) {
        insertInPlace(*originalParent_, *this);
        transitionTo(this,
                     {.x = originalPosition_.x,
                      .y = originalPosition_.y,
                      .time = highlightTextFieldParams_->animationTime.value_or(returnTime),
                      .easing = Easing::outCirc,
                      .onCancel = [this] { setPosition(originalPosition_); }},
                     returnMoveId);
    }
    if (!popup->isRemoved()) popup->finish();
}

// Works without `announceEnd`, so the text is not reported. The pop-up turns inactive before it
// calls this, so an active one here must be a newer one.
void QBTextFieldHighlighted::onPopupStop() {
    // The pop-up of an earlier highlight may still be fading while a new one holds the field.
    if (!textFieldInputHolder_ || textFieldInputHolder_->active()) return;
    releaseTouches();
    removeEditableTextField();
    removeHighlightTextField();
}

}  // namespace qb

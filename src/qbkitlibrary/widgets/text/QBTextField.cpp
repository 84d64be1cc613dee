/*
 * Shows one line of text and opens a native field over it for editing. A back key listener is
 * registered while that field is open, and the two come and go together. The return key, a further
 * touch, the back key and the field's own end all lead to `cancelInputText`, which closes the
 * field before it reports the text. `remove` closes it without a report.
 */
#include "qbkitlibrary/widgets/text/QBTextField.hpp"

#include "engine/display/Mask.hpp"
#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"

namespace qb {

// `params.input` is moved into the base first, so the shared settings must be read through
// `input()`, not from `params_`.
QBTextField::QBTextField(QBTextFieldParams params) : TextInput(std::move(params.input)), params_(std::move(params)) {
    if (params_.backgroundImageParams) insert(1, QBStyle::newPicture(params_.backgroundImageParams));
    if (const auto& clip = params_.maskParams) {
        textGroup().mask = newMask(clip->path);
        textGroup().maskScaleX = clip->maskScaleX;
        textGroup().maskScaleY = clip->maskScaleY;
        textGroup().maskX = clip->maskX;
        textGroup().maskY = clip->maskY;
    }
    touchArea().isHitTestable = false;
    updateText();
}

void QBTextField::addEditableTextField() {
    // The base class tests the same, but by then a second call would have registered the listener
    // again.
    if (nativeTextField() || isRemoved()) return;
    QBBackKeyListeners::insertBackKeyListener(backKeyOwner_, [this] { cancelInputText(); });
    TextInput::addEditableTextField();
}

void QBTextField::removeEditableTextField() {
    // Must be asked before the base class closes the field, as an open field is the sign that a
    // listener is registered.
    if (nativeTextField()) QBBackKeyListeners::removeBackKeyListener(backKeyOwner_);
    TextInput::removeEditableTextField();
}

void QBTextField::cancelInputText() {
    // Should the field's end be heard after a submission has closed it, this keeps the text from
    // being reported twice.
    if (!nativeTextField()) return;
    releaseTouches();
    removeEditableTextField();
    announceEnd();
}

void QBTextField::remove() {
    releaseTouches();
    removeEditableTextField();
    // Has to come last, because closing the field makes the text area visible again.
    textArea().isVisible = touchArea().isHitTestable = false;
}

bool QBTextField::announceStart() { return params_.onStartCallback && params_.onStartCallback(*this); }

void QBTextField::announceEnd() { params_.onSubmitCallback(*this, std::string(text())); }

void QBTextField::onStart() {
    textArea().isVisible = !nativeTextField();
    touchArea().isHitTestable = true;
}

void QBTextField::buildText(const std::string& shown) {
    // With a size of 20 and no offsets the line hangs from -13. If it is 24 high, the backing is
    // centred at -1.
    const Point top{params_.xOffset, params_.yOffset - input().size / 2 - 3};
    const auto line = addLine(shown, top);
    const auto backing =
        textArea().emplace<Rect>(top + Point{0, line->height() / 2}, Size{line->width(), line->height()});
    backing->setFillColor(input().backgroundColor);
    // The backing takes its size from the finished line, so it is created after it and then has to
    // go beneath it.
    backing->toBack();
}

void QBTextField::configureNativeField(TextFieldParams& field) const {
    field.font = params_.textFieldFont.value_or(field.font);
    field.inputType = params_.inputType;
}

void QBTextField::handlerFunction(InputPhase phase) {
    phase == InputPhase::ended ? cancelInputText() : TextInput::handlerFunction(phase);
}

}  // namespace qb

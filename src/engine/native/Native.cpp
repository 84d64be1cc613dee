/*
 * Manages the two things there is only one of at a time, the web pop-up and the field that has the
 * keyboard. Both are handed over by ending the old one's turn.
 */
#include "engine/native/Native.hpp"

#include "engine/Runtime.hpp"
#include "engine/native/TextField.hpp"

namespace engine {

Native& native() { return require<Native>(); }

void Native::showWebPopup(const Owner& owner, std::string url, WebViewParams params) {
    // Without a listener every address is allowed. With one, every address is refused once the
    // owner is gone, so the next request closes the pop-up.
    params.onUrlRequest = [this, owner = owner.lifetime(), listener = params.onUrlRequest](const UrlRequest& request) {
        const Weak asker(webPopup_.get());
        const bool isAllowed = !listener || (!owner.expired() && listener(request));
        // The listener may have shown another pop-up, which must stay.
        if (!isAllowed && asker) cancelWebPopup();
        return isAllowed;
    };
    webPopup_ = newWebView(std::move(params));
    webPopup_->request(std::move(url));
}

bool Native::cancelWebPopup() { return std::exchange(webPopup_, nullptr) != nullptr; }

void Native::setKeyboardFocus(TextField* field) {
    if (field == keyboardFocus()) return;
    if (keyboardFocus_) keyboardFocus_->setFocused(false);
    keyboardFocus_ = field;
    if (field) field->setFocused(true);
}

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.hpp"
#include "engine/native/Mail.hpp"
#include "engine/native/Notifications.hpp"
#include "engine/native/WebView.hpp"

namespace engine {

class TextField;
struct TextFieldParams;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    bool operator==(const Alert&) const = default;
};

/// How an alert was closed.
struct AlertEvent {
    int index = 0;  ///< The button that was pressed, counted from 1; 0 for none, as with the back key.

    bool isCancelled() const { return index == 0; }
};

/// The system's own pop-ups, which a device may lack.
enum class Popup { mail, rateApp, appStore, shareSheet, social };

/// An application's page in a store.
struct StorePage {
    std::string appleId;
    std::string nookAppEan;
    std::string androidPackage;
    std::vector<std::string> androidStores;

    bool operator==(const StorePage&) const = default;
};

/// What the share sheet or a social pop-up is filled with.
struct Share {
    std::string service;  ///< Such as "twitter"; empty leaves the choice to the user.
    std::optional<std::string> message;
    std::optional<std::string> url;
    std::optional<FileRef> image;
    std::vector<std::string> hashtags;

    bool operator==(const Share&) const = default;
};

enum class ShareOutcome { sent, cancelled };

/// The device's own user interface and services. Nothing here blocks, and no answer comes before its call has returned.
/// An operation that gives a `bool` says whether the device did what was asked.
class Native : public Owner {
public:
    /// Shows a dialogue above everything, which takes all touches until it is closed.
    virtual void showAlert(Alert alert, Callback<AlertEvent> onClose = {}) = 0;
    /// Shows or hides the busy indicator, which takes all touches while it shows.
    void setActivityIndicator(bool isShown) {
        activityIndicator ? activityIndicator(isShown) : setOwnActivityIndicator(isShown);
    }
    /// Stands in for the device's own busy indicator, when it is set.
    Callback<bool> activityIndicator;
    virtual void setOwnActivityIndicator(bool isShown) = 0;

    virtual bool canShowPopup(Popup popup) = 0;
    virtual bool showMail(const Mail& mail) = 0;
    virtual bool showStorePage(const StorePage& page) = 0;
    virtual bool showShareSheet(const Share& share) = 0;
    /// A pop-up that cannot be shown answers `cancelled`.
    virtual bool showSocialPopup(const Share& share, Callback<ShareOutcome> onClose = {}) = 0;

    /// Hands an address to the application that handles its scheme.
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool saveToPhotoLibrary(const FileRef& picture) = 0;

    virtual std::unique_ptr<WebView> newWebView(WebViewParams params) = 0;
    /// Shows the one web pop-up, in place of an earlier one. It closes when its listener refuses an address, and its
    /// listener is heard only while `owner` exists.
    void showWebPopup(const Owner& owner, std::string url, WebViewParams params);
    /// Closes the web pop-up, and says whether there was one.
    bool cancelWebPopup();

    virtual std::unique_ptr<TextField> newTextField(TextFieldParams params) = 0;
    /// Sends the typing to one field; null puts the keyboard away.
    void setKeyboardFocus(TextField* field);
    TextField* keyboardFocus() const { return keyboardFocus_.get(); }

    virtual NotificationSchedule& notifications() = 0;
    /// Sets the number on the application's icon; 0 clears it.
    virtual bool setBadge(int number) = 0;
    virtual bool vibrate() = 0;

    virtual void setStatusBarHidden(bool isHidden) = 0;
    /// With the idle timer off the screen never dims.
    virtual void setIdleTimer(bool isOn) = 0;
    /// Hides the system's bars until the user swipes them in. The system forgets it on resume and resize.
    virtual void enterImmersiveMode() = 0;

    /// Asks whoever runs the loop to end the application after this tick.
    void requestExit() { isExitRequested_ = true; }
    bool isExitRequested() const { return isExitRequested_; }

private:
    std::unique_ptr<WebView> webPopup_;
    Weak<TextField> keyboardFocus_;
    bool isExitRequested_ = false;
};

/// The current runtime's native side, which the window, a replay or a test has provided.
Native& native();

}  // namespace engine

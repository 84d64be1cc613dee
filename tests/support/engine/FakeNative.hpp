#pragma once

#include <set>

#include "engine/native/Native.hpp"
#include "engine/native/TextField.hpp"

namespace engine {

/// A web view in which the test plays the user and the network.
class FakeWebView : public WebView {
public:
    using WebView::WebView;

    /// Follows a link, and says whether the listener let it load.
    bool follow(const std::string& url);
    void failWith(int errorCode) { fail(loaded.empty() ? "" : loaded.back(), errorCode); }

    std::vector<std::string> loaded;

private:
    void load(const std::string& url) override { loaded.push_back(url); }
};

/// A device that records what it is asked and answers as the test says. Typing reaches the field with the keyboard
/// focus through the runtime's input, as on a real one.
class FakeNative : public Native {
public:
    // What the device can do.
    std::set<Popup> popups{Popup::mail, Popup::rateApp, Popup::appStore, Popup::shareSheet, Popup::social};
    bool opensUrls = true;

    // What it has been asked, whether it could or not, oldest first.
    std::vector<Alert> alerts;
    std::vector<Mail> mails;
    std::vector<StorePage> storePages;
    std::vector<Share> shareSheets;
    std::vector<Share> socialPopups;
    std::vector<std::string> openedUrls;
    std::vector<FileRef> savedPhotos;
    bool isBusy = false;
    bool isStatusBarHidden = false;
    bool isIdleTimerOn = true;
    int badge = 0;
    int vibrations = 0;
    int immersiveRequests = 0;

    std::size_t openAlertCount() const { return openAlerts_.size(); }
    /// Closes the newest open alert by a button, counted from 1 or named by its label.
    void answerAlert(int index);
    void answerAlert(const std::string& label);
    void cancelAlert() { answerAlert(0); }
    /// Closes the last social pop-up.
    void answerSocialPopup(ShareOutcome outcome) { std::exchange(onSocialClose_, {})(outcome); }

    /// The newest web view or pop-up that is still open, or null.
    FakeWebView* webView() const;
    /// The newest text field that is still open, or null.
    TextField* textField() const;

    void showAlert(Alert alert, Callback<AlertEvent> onClose = {}) override;
    void setOwnActivityIndicator(bool isShown) override { isBusy = isShown; }
    bool canShowPopup(Popup popup) override { return popups.contains(popup); }
    bool showMail(const Mail& mail) override;
    bool showStorePage(const StorePage& page) override;
    bool showShareSheet(const Share& share) override;
    bool showSocialPopup(const Share& share, Callback<ShareOutcome> onClose = {}) override;
    bool openUrl(const std::string& url) override;
    bool saveToPhotoLibrary(const FileRef& picture) override;
    std::unique_ptr<WebView> newWebView(WebViewParams params) override;
    std::unique_ptr<TextField> newTextField(TextFieldParams params) override;
    NotificationSchedule& notifications() override { return notifications_; }
    bool setBadge(int number) override;
    bool vibrate() override { return ++vibrations > 0; }
    void setStatusBarHidden(bool isHidden) override { isStatusBarHidden = isHidden; }
    void setIdleTimer(bool isOn) override { isIdleTimerOn = isOn; }
    void enterImmersiveMode() override { ++immersiveRequests; }

private:
    struct OpenAlert {
        std::vector<std::string> buttons;
        Callback<AlertEvent> onClose;
    };

    std::vector<OpenAlert> openAlerts_;
    Callback<ShareOutcome> onSocialClose_;
    std::vector<Weak<FakeWebView>> webViews_;
    std::vector<Weak<TextField>> textFields_;
    NotificationSchedule notifications_;
};

/// The double that `EngineTest` has provided to the current runtime.
FakeNative& fakeNative();

}  // namespace engine

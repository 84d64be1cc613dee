#pragma once

#include "engine/desktop/DesktopServices.hpp"
#include "engine/desktop/Launcher.hpp"
#include "engine/display/Group.hpp"
#include "engine/events/Events.hpp"
#include "engine/native/Native.hpp"

namespace engine {

/// The native side on a desktop: dialogues drawn in the window, and the desktop's own browser, mail program and
/// pictures folder. It has no stores, share sheets, vibration or badge, and says so.
class DesktopNative : public Native {
public:
    explicit DesktopNative(const DesktopServices& services);

    void showAlert(Alert alert, Callback<AlertEvent> onClose = {}) override;
    void setOwnActivityIndicator(bool isShown) override;

    bool canShowPopup(Popup popup) override { return popup == Popup::mail && launcher_.canOpen("mailto:"); }
    bool showMail(const Mail& mail) override { return launcher_.compose(mail); }
    bool showStorePage(const StorePage&) override { return false; }
    bool showShareSheet(const Share&) override { return false; }
    bool showSocialPopup(const Share& share, Callback<ShareOutcome> onClose = {}) override;

    bool openUrl(const std::string& url) override { return launcher_.open(url); }
    bool saveToPhotoLibrary(const FileRef& picture) override;

    std::unique_ptr<WebView> newWebView(WebViewParams params) override;
    std::unique_ptr<TextField> newTextField(TextFieldParams params) override;

    NotificationSchedule& notifications() override { return notifications_; }
    bool setBadge(int) override { return false; }
    bool vibrate() override { return false; }

    // A window has no bars of the system to hide.
    void setStatusBarHidden(bool) override {}
    void enterImmersiveMode() override {}
    void setIdleTimer(bool isOn) override;

    /// From now on alerts are kept for `takeFarewells`, since the application is ending.
    void beginFarewell() { isEnding_ = true; }
    /// What the application has to say as it ends: why it cannot go on, and the alerts shown as it ends.
    std::vector<Alert> takeFarewells() { return std::exchange(farewells_, {}); }

private:
    bool takeBackKey(const KeyEvent& key);
    void sayWhyItCannotGoOn();
    void showNewestAlertAlone();

    std::filesystem::path photoFolder_;
    Launcher launcher_;
    NotificationSchedule notifications_;
    Ref<Group> views_, busy_, alerts_;  // Back to front.
    std::vector<Alert> farewells_;
    bool isEnding_ = false;
};

}  // namespace engine

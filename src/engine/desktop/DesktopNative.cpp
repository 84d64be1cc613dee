/*
 * Draws the native side of the game into the stage's native layer, in three groups: web views and
 * text fields, the busy indicator, and alerts. Alerts pile up in their group with the newest alone
 * visible. Once the farewell has begun, or when a picture is missing, messages go to `farewells_`
 * instead, to be collected after the application has ended.
 */
#include "engine/desktop/DesktopNative.hpp"

#include <SDL_video.h>

#include "engine/desktop/PhotoFolder.hpp"
#include "engine/desktop/ui/AlertDialog.hpp"
#include "engine/desktop/ui/BusyIndicator.hpp"
#include "engine/desktop/ui/DrawnTextField.hpp"
#include "engine/desktop/ui/WebPanel.hpp"
#include "engine/display/Stage.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Textures.hpp"
#include "engine/time/Timer.hpp"

namespace engine {

DesktopNative::DesktopNative(const DesktopServices& services)
    : photoFolder_(services.photoFolder),
      launcher_(services.reachesOutside),
      notifications_(FileRef{"pending-notifications.json", Directory::documents}),
      views_(stage().nativeLayer().emplace<Group>()),
      busy_(stage().nativeLayer().emplace<Group>()),
      alerts_(stage().nativeLayer().emplace<Group>()) {
    stage().nativeLayer().addEventListener<KeyEvent>(*this, [this](const KeyEvent& key) { return takeBackKey(key); });
    runtime().addEventListener<UnhandledErrorEvent>(*this, [this](const UnhandledErrorEvent&) {
        sayWhyItCannotGoOn();
        return false;
    });
}

void DesktopNative::showAlert(Alert alert, Callback<AlertEvent> onClose) {
    // The dialogue would vanish with the ending runtime, so the alert is kept without its
    // `onClose`, which is then not called.
    if (isEnding_) return farewells_.push_back(std::move(alert));
    const auto dialog = alerts_->emplace<AlertDialog>(alert, std::move(onClose));
    // Closing the newest alert uncovers the one shown before it.
    dialog->addEventListener<RemovedEvent>(*this, [this](const auto&) { showNewestAlertAlone(); });
    showNewestAlertAlone();
}

void DesktopNative::showNewestAlertAlone() {
    // Children count from 1, so the child at `numChildren()` is the one added last.
    alerts_->forEachChild([newest = alerts_->childAt(alerts_->numChildren())](DisplayObject& dialog) {
        dialog.isVisible = &dialog == newest.get();
    });
}

bool DesktopNative::takeBackKey(const KeyEvent& key) {
    if (key.keyName != "back") return false;
    const auto newest = std::static_pointer_cast<AlertDialog>(alerts_->childAt(alerts_->numChildren()));
    // The alert closes as the key comes up, but the result is the same for the press, so both
    // halves of the stroke are claimed. A busy indicator claims the key too, without closing.
    if (newest && key.phase == KeyEvent::Phase::up) newest->close(0);
    return newest || busy_->numChildren() > 0;
}

// An error after a picture went missing has most likely left a screen half built, which must not run on.
void DesktopNative::sayWhyItCannotGoOn() {
    const auto& missing = require<Textures>().missingResource();
    // An exit already requested stops a second error from adding the same message again.
    if (!missing || isExitRequested()) return;
    farewells_.push_back({"Something is missing",
                          fmt::format("The picture {} is missing from the game's files, so the game cannot go on. "
                                      "Installing the game again should bring it back.",
                                      std::filesystem::path(*missing).filename().string()),
                          {"Quit"}});
    // This ends the window loop, after which the farewell is taken and shown.
    requestExit();
}

void DesktopNative::setOwnActivityIndicator(bool isShown) {
    if (!isShown) return busy_->removeChildren();
    // Repeated calls keep a single indicator, and one call with false removes it.
    if (busy_->numChildren() == 0) busy_->emplace<BusyIndicator>();
}

bool DesktopNative::showSocialPopup(const Share&, Callback<ShareOutcome> onClose) {
    // The answer comes from a timer, so the caller has its return value before `onClose` runs.
    performWithDelay(*this, 0ms, [onClose] { onClose(ShareOutcome::cancelled); });
    return false;
}

bool DesktopNative::saveToPhotoLibrary(const FileRef& picture) {
    const auto path = files().pathFor(picture.filename, picture.baseDir);
    // Fails for a picture without a path and when there is no photo folder.
    return path && !photoFolder_.empty() && addToPhotoFolder(*path, photoFolder_);
}

std::unique_ptr<WebView> DesktopNative::newWebView(WebViewParams params) {
    return std::make_unique<WebPanel>(std::move(params), *views_, launcher_);
}

std::unique_ptr<TextField> DesktopNative::newTextField(TextFieldParams params) {
    return std::make_unique<DrawnTextField>(std::move(params), *views_);
}

void DesktopNative::setIdleTimer(bool isOn) { isOn ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

}  // namespace engine

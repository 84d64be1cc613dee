/*
 * Runs the photo overlay, from taking the picture to handing it on. `onCreate` takes it and builds
 * the panel, and `photo_` then decides what the buttons can do: without a picture they answer with
 * a popup. `popup_` and `isClosing_` also serve as flags that keep the buttons quiet. The subject
 * is told that the photo is over either by `goBack` or by `onDestroy`, not by both.
 */
#include "engine/display/Image.hpp"
#include "engine/display/shapes/Rect.hpp"
#include "engine/native/Native.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/WebAddresses.hpp"
#include "game/screens/PhotoSubject.hpp"
#include "game/screens/Screens.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "game/screens/photo/Photograph.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/core/math/Numbers.hpp"
#include "qbkitlibrary/social/QBShare.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"

namespace mellotop {
namespace {

/// Dims the screen, takes all its touches, and puts a panel in the middle.
void addDimmedPanel(Group& group, double height) {
    // The shade goes in before the box and whatever the caller adds next, so it lies below them
    // and leaves their touches alone.
    const auto shade = group.emplace<Rect>(screen().bounds());
    shade->setFillColor(Color::gray(0, 0.8));
    swallowTouchesOn(*shade);
    group.insert(QBStyle::newBox({.style = "defaultBox", .width = 280, .height = height}));
}

Mail mailWith(const FileRef& photo) {
    std::string body =
        "Check out this delicious waffle I made with Mellotop for iOS (iPod, iPhone and iPad) and Android!!";
    // Without a link the mail goes out with its first sentence alone.
    if (const std::string link = kGamePageLink(); !link.empty()) {
        body += fmt::format("<br><br><a href='{}'>Download Now!</a>", link);
    }
    return {.subject = "Mellotop",
            .body = fmt::format("<html><body>{}</body></html>", body),
            .isBodyHtml = true,
            .attachments = {photo}};
}

/// Takes a picture of the waffle, and offers to save, share or mail it.
class ScreenPhoto : public Scene {
public:
    static constexpr std::string_view sceneName = "ScreenPhoto";

    explicit ScreenPhoto(Weak<Group> group) : imageGroup_(std::move(group)) {}

    void onCreate() override;
    void onEnter() override;
    void onWillExit() override;
    void onDestroy() override;

private:
    void addPreview(const Bounds& area);
    void addButton(const char* id, const char* style, Point at, void (ScreenPhoto::*action)());

    void save();
    void share();
    void mail();
    void goBack();
    void releaseSubject();
    void showPopup(const std::string& message);

    // Held weakly, as the group belongs to another scene and may be gone before it is used.
    Weak<Group> imageGroup_;
    // Empty if the picture could not be taken or could not be loaded again.
    std::optional<FileRef> photo_;
    Ref<Group> popup_;
    // Set once `goBack` has begun, which also means that the subject is released there.
    bool isClosing_ = false;
};

void ScreenPhoto::onCreate() {
    // The indicator stays on while the picture is taken and the panel is built, until `onEnter`
    // turns it off.
    native().setActivityIndicator(true);
    if (imageGroup_) photo_ = takePhotograph(*imageGroup_);

    // On a screen of 320 by 480 the preview is 160 by 240 and spans y 85 to 325. The panel is then
    // 360 high, from 60 to 420, and the buttons sit at y 367.
    const Bounds preview =
        Bounds::around(screen().center() - Point{0, 35}, {screen().screenWidth / 2, screen().screenHeight / 2});
    addDimmedPanel(*this, preview.height() + 120);
    addPreview(preview);

    const Point middle{screen().centerX, preview.yMax + 42};
    addButton("btSavePic", "savePhoto", middle - Point{84, 0}, &ScreenPhoto::save);
    addButton("btFacebook", "sharePhoto", middle, &ScreenPhoto::share);
    addButton("btEmail", "emailPhoto", middle + Point{84, 0}, &ScreenPhoto::mail);
    insert(newBackButton([this] { goBack(); }));
}

void ScreenPhoto::addPreview(const Bounds& area) {
    const auto image = photo_ ? newImage(photo_->filename, photo_->baseDir) : nullptr;
    // A picture that cannot be loaded is forgotten, so that the buttons report a failure instead
    // of passing on a file that cannot be shown.
    if (!image) return photo_.reset();
    // One factor for both axes keeps the picture's proportions: 320 by 480 in an area of 160 by
    // 240 gives 0.5.
    image->setScale(fitProportion(area.width(), area.height(), image->width(), image->height()));
    add(image)->setPosition(area.center());
}

void ScreenPhoto::addButton(const char* id, const char* style, Point at, void (ScreenPhoto::*action)()) {
    const auto onRelease = [this, action] {
        // A second finger may have rested on the button since before it was covered.
        if (popup_ || isClosing_) return;
        qbAudio().playSound(sounds::kSFXButtonGeneric);
        (this->*action)();
    };
    insert(QBStyle::newButton({.id = id, .style = style, .x = at.x, .y = at.y, .onRelease = onRelease}));
}

void ScreenPhoto::onEnter() {
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { goBack(); });
    native().setActivityIndicator(false);
}

void ScreenPhoto::onWillExit() {
    QBBackKeyListeners::removeBackKeyListener(*this);
    ads().ignorePendingInterstitial();
}

// If `isClosing_` is set, `goBack` has already released the subject, and a second call would tell
// it twice.
void ScreenPhoto::onDestroy() {
    // A second finger may have opened the recipe book in this overlay's place.
    if (!isClosing_) releaseSubject();
}

void ScreenPhoto::releaseSubject() {
    // The cast gives null both for a group that is gone and for one that is no `PhotoSubject`, and
    // then there is nobody to tell.
    if (auto* subject = dynamic_cast<PhotoSubject*>(imageGroup_.get())) subject->onExitPhotoScreen();
}

void ScreenPhoto::save() {
    // Without a photo the test stops at its first half and the library is not asked at all.
    showPopup(photo_ && native().saveToPhotoLibrary(*photo_) ? "Photo Saved!!!" : "Could not save the photo.");
}

void ScreenPhoto::share() {
    if (!photo_) return showPopup("Could not share the photo.");
    QBShare::share({.appName = "Mellotop",
                    .caption = "Free game for %{device_name}",
                    .message = "Let's cook delicious Waffles! Available on %{store_name}.",
                    .url = kGamePageLink(),
                    .image = photo_});
}

void ScreenPhoto::mail() {
    // A popup appears on failure only; otherwise the mail view is the answer.
    if (!photo_ || !native().showMail(mailWith(*photo_))) showPopup("Could not mail the photo.");
}

void ScreenPhoto::goBack() {
    // `std::exchange` sets the flag and returns its old value, so a back key pressed after the
    // back button does nothing.
    if (std::exchange(isClosing_, true)) return;
    qbAudio().playSound(sounds::kSFXButtonOut);
    // Touches are locked for the 300 ms in which the overlay is still fading out.
    QBTouchLocker::lockLocalTouch(*this);
    releaseSubject();
    scenes().hideOverlay({.crossFade = 300ms});
}

void ScreenPhoto::showPopup(const std::string& message) {
    // Resetting `popup_` is also what lets the buttons below act again.
    const auto close = [this] {
        qbAudio().playSound(sounds::kSFXButtonOut);
        removeAndReset(popup_);
    };
    const auto [x, y] = screen().center();
    popup_ = emplace<Group>();
    // This panel has a shade of its own, which covers the photo's buttons as long as the popup is
    // open.
    addDimmedPanel(*popup_, 150);
    popup_->insert(
        QBStyle::newText({.style = "flavourNameHolder", .label = message, .x = x, .y = y - 32 + kTextYOffset}));
    popup_->insert(QBStyle::newButton(
        {.id = "btClose", .style = "restore", .label = "CLOSE", .x = x, .y = y + 25, .onRelease = close}));
}

}  // namespace

SceneRecipe photoScreen(Weak<Group> group) { return scene<ScreenPhoto>(std::move(group)); }

}  // namespace mellotop

/*
 * Stands in for the device: requests are recorded in public lists, and the answers come from
 * settings or from the test. Callbacks of alerts and social pop-ups are kept until the test
 * answers them. Web views and text fields belong to the caller, and only weak references stay
 * here, so the lookups can tell which are still open.
 */
#include "support/engine/FakeNative.hpp"

#include <gtest/gtest.h>

#include "engine/files/Files.hpp"
#include "engine/time/Timer.hpp"

namespace engine {
namespace {

template <class View>
View* newestOpen(const std::vector<Weak<View>>& views) {
    // Closed views leave null entries in the list, so the search runs from the back past them:
    // with A and B opened and B closed, it finds A.
    const auto found = std::find_if(views.rbegin(), views.rend(), [](const auto& view) { return view.get(); });
    return found == views.rend() ? nullptr : found->get();
}

}  // namespace

// The cast throws std::bad_cast if the current runtime has some other Native.
FakeNative& fakeNative() { return dynamic_cast<FakeNative&>(native()); }

bool FakeWebView::follow(const std::string& url) {
    const Weak self(this);
    const std::size_t before = loaded.size();
    navigate(url);
    // The listener may destroy this view during navigate(), so the weak reference is tested before
    // the member is read. A URL that was let through has made `loaded` longer.
    return self && loaded.size() > before;
}

void FakeNative::showAlert(Alert alert, Callback<AlertEvent> onClose) {
    // The buttons are copied out before the alert is moved into the record.
    openAlerts_.push_back({alert.buttons, std::move(onClose)});
    alerts.push_back(std::move(alert));
}

void FakeNative::answerAlert(int index) {
    ASSERT_FALSE(openAlerts_.empty()) << "no alert is open";
    const OpenAlert alert = openAlerts_.back();
    ASSERT_LE(index, std::ssize(alert.buttons)) << "the alert has no such button";
    // Taken off the list before its callback runs, so that the callback can open another alert
    // without that one being removed in its place.
    openAlerts_.pop_back();
    alert.onClose({index});
}

void FakeNative::answerAlert(const std::string& label) {
    ASSERT_FALSE(openAlerts_.empty()) << "no alert is open";
    const auto& buttons = openAlerts_.back().buttons;
    // With buttons "No" and "Yes", "Yes" gives 1 + 1 = 2. An unknown label gives 3, which the
    // other overload rejects as out of range.
    answerAlert(static_cast<int>(std::ranges::find(buttons, label) - buttons.begin()) + 1);
}

bool FakeNative::showMail(const Mail& mail) {
    mails.push_back(mail);
    return canShowPopup(Popup::mail);
}

bool FakeNative::showStorePage(const StorePage& page) {
    storePages.push_back(page);
    return canShowPopup(Popup::appStore);
}

bool FakeNative::showShareSheet(const Share& share) {
    shareSheets.push_back(share);
    return canShowPopup(Popup::shareSheet);
}

bool FakeNative::showSocialPopup(const Share& share, Callback<ShareOutcome> onClose) {
    socialPopups.push_back(share);
    onSocialClose_ = std::move(onClose);
    if (canShowPopup(Popup::social)) return true;
    // A refused pop-up still reports back, but by a timer, so the caller has its false result
    // before the callback runs.
    performWithDelay(*this, 0ms, [this] { answerSocialPopup(ShareOutcome::cancelled); });
    return false;
}

bool FakeNative::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return opensUrls && !url.empty();
}

bool FakeNative::saveToPhotoLibrary(const FileRef& picture) {
    savedPhotos.push_back(picture);
    return files().exists(picture.filename, picture.baseDir);
}

bool FakeNative::setBadge(int number) {
    badge = number;
    return true;
}

std::unique_ptr<WebView> FakeNative::newWebView(WebViewParams params) {
    auto view = std::make_unique<FakeWebView>(std::move(params));
    webViews_.emplace_back(view.get());
    return view;
}

std::unique_ptr<TextField> FakeNative::newTextField(TextFieldParams params) {
    auto field = std::make_unique<TextField>(std::move(params));
    textFields_.emplace_back(field.get());
    return field;
}

FakeWebView* FakeNative::webView() const { return newestOpen(webViews_); }

TextField* FakeNative::textField() const { return newestOpen(textFields_); }

}  // namespace engine

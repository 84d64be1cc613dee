/*
 * Builds the notice for an outdated build, keeps its stack in front while it is shown, and reports
 * which button ended it. Both buttons and the back key end up in finishWith, which closes the box
 * before it touches the stack or calls back. When closing is not allowed, the later button is left
 * out, the back key does nothing and the update button leaves the notice standing.
 */
#include "qbkitlibrary/engagement/contents/QBContentBlockedVersion.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/engagement/rating/QBStoreRedirector.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

constexpr Millis backToFrontInterval = 150ms;

// The caller's sheet comes first, then the configuration's, then a default one.
QBContentBlockedVersionStylesheet noticeStylesheet(const BlockedVersionParams& params) {
    const auto& chosen = params.stylesheet ? params.stylesheet : require<QBContentBlockedVersionConfig>().stylesheet;
    return chosen ? *chosen : QBContentBlockedVersionStylesheet{};
}

}  // namespace

// The sheet is worked out twice, since the base class needs one before this constructor's body can
// hold its own.
QBContentBlockedVersion::QBContentBlockedVersion(QBContentStack& contentStack, const BlockedVersionParams& params)
    : BoxedContent(contentStack, noticeStylesheet(params), {}),
      callback_(params.callback),
      finishStack_(params.finishStack),
      canClose_(params.canClose) {
    const auto stylesheet = noticeStylesheet(params);
    boxGroup().insert(QBStyle::newImage(stylesheet.boxImage));
    const auto title = QBStyle::newText({.style = stylesheet.titleText,
                                         .label = params.title.value_or(require<QBContentBlockedVersionConfig>().title),
                                         .width = 240,
                                         .align = TextAlign::center});
    boxGroup().add(title)->setPosition(stylesheet.titlePosition);
    if (canClose_) addButton(stylesheet.laterButton, "Later", [this] { finishWith("later"); });
    addButton(stylesheet.confirmButton, "Update", [this] { update(); });
}

void QBContentBlockedVersion::showOnNewStack(const BlockedVersionRequest& request) {
    const auto stack = make<QBContentStack>();
    stack->gameObject_start();
    // Sheet and title stay unset here, so the configuration's are used.
    stack->pushContentAndStart(content<QBContentBlockedVersion>(
        BlockedVersionParams{request.callback, request.finishStack, request.canClose}));
}

void QBContentBlockedVersion::onStart() {
    BoxedContent::onStart();
    const auto keepInFront = [this] { contentStack()->toFront(); };
    // The first move to the front comes about 350 ms after the start, 200 for the fade and 150 for
    // the interval, and then it repeats every 150 ms.
    startTimer(fadeTime, [this, keepInFront] { startTimer(backToFrontInterval, keepInFront, Timer::forever); });
}

void QBContentBlockedVersion::onBackKey() {
    if (!canClose_) return;
    // The back key does not pass through buttonAction, so the click is played here.
    playButtonSound();
    finishWith("later");
}

void QBContentBlockedVersion::addButton(const QBContentBlockedVersionStylesheet::Button& look, const std::string& label,
                                        std::function<void()> action) {
    const auto button = boxGroup().add(
        QBStyle::newButton({.style = look.style, .label = label, .onRelease = buttonAction(std::move(action))}));
    button->setPosition(look.position);
    button->xScale = look.scale.x;
    button->yScale = look.scale.y;
}

void QBContentBlockedVersion::update() {
    QBStoreRedirector::redirect(QBStoreRedirector::ownPage(configQB().androidBundle));
    // A notice that cannot be closed stays up after the redirect, and its callback does not hear
    // "update".
    if (canClose_) finishWith("update");
}

void QBContentBlockedVersion::finishWith(const std::string& button) {
    // Copies are captured instead of this, because the callback runs after the content has left
    // its stack. A null stack means that the stack is to be kept.
    finish([stack = finishStack_ ? contentStack() : nullptr, callback = callback_, button] {
        if (stack) {
            stack->gameObject_stop();
            stack->removeSelf();
        }
        if (callback) callback(button);
    });
}

}  // namespace qb

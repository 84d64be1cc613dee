/*
 * Puts a dimming backdrop on the content stack, takes a text field into itself and moves it to the
 * place of editing. Starting locks input, runs the move, then unlocks and tells the owner that the
 * field has arrived. Finishing locks again, fades the whole pop-up out and leaves the stack;
 * stopping lets the owner fetch the field back. Flags keep each lock and each listener paired with
 * its release.
 */
#include "qbkitlibrary/widgets/text/QBTextFieldInputHighlightPopup.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"

namespace qb {
namespace {

constexpr Millis highlightTime = 160ms;
constexpr const char* highlightMoveId = "textFieldTransition";

}  // namespace

// Converts through content coordinates. For unscaled groups, a field at (10, 20) in a parent at
// (100, 50) is at (110, 70) on the screen, and becomes (80, 70) in a group at (30, 0). Only the
// position is adapted, not scale or rotation.
void insertInPlace(Group& group, DisplayObject& object) {
    const Point onScreen = object.parent() ? object.parent()->localToContent(object.position()) : object.position();
    object.setPosition(group.contentToLocal(onScreen));
    group.insert(refTo(object));
}

QBTextFieldInputHighlightPopup::QBTextFieldInputHighlightPopup(QBContentStack& stack, HighlightPopupParams params)
    : QBContent(params.gameObjectNotifications), params_(std::move(params)), contentStack_(stack) {
    const auto backdrop = emplace<Rect>(screen().center(), Size{screen().screenWidth + 20, screen().screenHeight + 8});
    backdrop->setFillColor(Color::gray(0, 0.8));
    // Swallows the touches that reach the backdrop, so they do not get to what lies beneath.
    backdrop->addEventListener<TouchEvent>(*this, [](const auto&) { return true; });
    background_ = backdrop;
    if (params_.textField) insertInPlace(*this, *params_.textField);
}

void QBTextFieldInputHighlightPopup::finish() {
    // Lets one call through for each start; later calls, or one before the start, do nothing.
    if (!std::exchange(active_, false)) return;
    setLocked(true);
    // A field still on its way in must not arrive and open for editing while the pop-up fades.
    cancelTransition(highlightMoveId);
    const auto leave = [this] {
        setLocked(false);
        if (contentStack_) contentStack_->popOrStopContent(*this);
    };
    performTransition(this, {.alpha = 0, .time = highlightTime, .onComplete = leave}, "popupAlpha");
}

void QBTextFieldInputHighlightPopup::onStart() {
    active_ = hearsBackKey_ = true;
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { finish(); });
    performTransition(background_, {.alpha = 0.8, .time = highlightTime}, "backgroundAlpha");
    if (!params_.textField) return;

    setLocked(true);
    const HighlightTextFieldParams& highlight = params_.highlightTextFieldParams;
    const auto arrive = [this] {
        // Unlocks before the callback, which opens the native field and needs input to be free.
        setLocked(false);
        params_.onStartCallback();
    };
    performTransition(params_.textField,
                      {.x = highlight.textFieldXPosition,
                       .y = highlight.textFieldYPosition,
                       .time = highlight.animationTime.value_or(highlightTime),
                       .easing = Easing::outCirc,
                       .onComplete = arrive},
                      highlightMoveId);
}

void QBTextFieldInputHighlightPopup::onStop() {
    // The order matters: the owner takes a pop-up that is still active for a newer one and would
    // leave the field in it.
    withdraw();
    params_.onStopCallback();
}

// Runs on stopping and on removal. The flags make a second run harmless.
void QBTextFieldInputHighlightPopup::withdraw() {
    active_ = false;
    setLocked(false);
    if (std::exchange(hearsBackKey_, false)) QBBackKeyListeners::removeBackKeyListener(*this);
}

void QBTextFieldInputHighlightPopup::setLocked(bool isLocked) {
    // Acts on a change of state only, so repeated calls cannot stack up locks.
    if (std::exchange(isLocked_, isLocked) == isLocked) return;
    isLocked ? QBBackKeyListeners::lock(*this) : QBBackKeyListeners::unlock(*this);
    if (!contentStack_) return;
    isLocked ? QBTouchLocker::lockGlobalTouch(*contentStack_, lockMargin) : QBTouchLocker::unlockTouch(*contentStack_);
}

}  // namespace qb

/*
 * Runs a boxed prompt from its first fade to its departure from the stack. The constructor builds
 * it hidden, with a shrunken box to which derived contents add their controls; onStart reveals it
 * and finish reverses that before it leaves. Three flags guard these steps: one admits a single
 * close, one lets the controls act, and one marks that the locks taken for the opening are still
 * held. The stack is held weakly and checked before it is used late.
 */
#include "qbkitlibrary/engagement/contents/BoxedContent.hpp"

#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/images/Backgrounds.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"

namespace qb {
namespace {

constexpr double shutBoxScale = 0.001;
constexpr Millis boxGrowTime = 300ms;
constexpr Millis boxShrinkTime = 150ms;

}  // namespace

BoxedContent::BoxedContent(QBContentStack& contentStack, const ContentStylesheet& stylesheet, Manner manner)
    : contentStack_(contentStack), manner_(std::move(manner)), buttonSound_(stylesheet.sound.kSFXButton) {
    if (stylesheet.sound.soundsGroup) qbAudio().loadSoundGroup(stylesheet.sound.soundsGroup);
    QBTouchLocker::lockGlobalTouch(*this, lockMargin);
    if (const auto backdrop = QBStyle::newBackground({.style = stylesheet.background})) {
        add(backdrop)->setPosition(screen().center());
    }
    boxGroup_ = emplace<Group>();
    boxGroup_->setPosition(screen().center());
    boxGroup_->setScale(shutBoxScale);
    isVisible = boxGroup_->isVisible = false;
    alpha = 0;
}

// The box shrinks for 150 ms, then the whole content fades for 200 ms, so the callback comes about
// 350 ms after the call.
void BoxedContent::finish(const std::function<void()>& callback) {
    // Only onStart sets this flag, and onStop clears it. A call that is turned away here drops its
    // callback without running it.
    if (!std::exchange(canFinish_, false)) return;
    deactivate();
    // Closing during the opening gives back the opening's locks first. The touch lock taken next
    // belongs to the closing, and leaveStack releases it.
    endEntry();
    QBTouchLocker::lockGlobalTouch(*contentStack_, lockMargin);

    const auto onComplete = [this, callback] {
        // The stack is left before the callback runs, so the callback can open something else
        // there.
        leaveStack();
        if (callback) callback();
    };
    // On a timer of the stack's, so that nothing more is opened when it is the stack itself that is stopping.
    const auto onCancel = [this, callback] {
        leaveStack();
        if (callback && contentStack_) contentStack_->startTimer(0ms, callback);
    };
    performTransition(
        this, {.alpha = 0, .time = fadeTime, .delay = boxShrinkTime, .onCancel = onCancel, .onComplete = onComplete},
        "alphaTransition");
    performTransition(boxGroup_, {.xScale = shutBoxScale, .yScale = shutBoxScale, .time = boxShrinkTime},
                      "scaleTransition");
}

void BoxedContent::deactivate() {
    // Both finish and onStop come through here; the exchange removes the handler once for each
    // start.
    if (std::exchange(isActive_, false)) removeBackKeyHandler();
}

void BoxedContent::onStart() {
    isActive_ = isOpening_ = canFinish_ = true;
    QBTouchLocker::lockGlobalTouch(*contentStack_, lockMargin);
    isVisible = boxGroup_->isVisible = true;
    performTransition(this, {.alpha = 1, .time = fadeTime}, "alphaTransition");
    // The box waits out the 200 ms fade and then grows for 300 ms, so the opening's locks last
    // about 500 ms unless finish or onStop ends them sooner.
    performTransition(boxGroup_,
                      {.xScale = 1,
                       .yScale = 1,
                       .time = boxGrowTime,
                       .delay = fadeTime,
                       .easing = Easing::outBack,
                       .onComplete = [this] { endEntry(); }},
                      "scaleTransition");

    if (manner_.locksBackKey) QBBackKeyListeners::lock(*this);
    addBackKeyHandler();
    announce("start");
}

void BoxedContent::onStop() {
    canFinish_ = false;
    deactivate();
    endEntry();
    announce("stop");
}

void BoxedContent::addBackKeyHandler() {
    QBBackKeyListeners::insertBackKeyListener(*this, [this] { onBackKey(); });
}

void BoxedContent::removeBackKeyHandler() { QBBackKeyListeners::removeBackKeyListener(*this); }

std::function<void()> BoxedContent::buttonAction(std::function<void()> action) {
    // A second finger that holds a button still lifts from it while the box closes.
    return [this, action = std::move(action)] {
        if (!isActive_) return;
        playButtonSound();
        action();
    };
}

void BoxedContent::playButtonSound() const {
    if (buttonSound_) qbAudio().playSound(buttonSound_);
}

void BoxedContent::endEntry() {
    // Reached from the end of the growth, from finish and from onStop. The flag pairs each lock of
    // onStart with one unlock, whichever comes first.
    if (!std::exchange(isOpening_, false)) return;
    if (contentStack_) QBTouchLocker::unlockTouch(*contentStack_);
    if (manner_.locksBackKey) QBBackKeyListeners::unlock(*this);
}

void BoxedContent::leaveStack() {
    isVisible = false;
    if (!contentStack_) return;
    QBTouchLocker::unlockTouch(*contentStack_);
    contentStack_->popOrStopContent(*this);
}

void BoxedContent::announce(const char* event) const {
    if (!manner_.announcedAs.empty()) notifications().notify(kQBContents / manner_.announcedAs / event);
}

}  // namespace qb

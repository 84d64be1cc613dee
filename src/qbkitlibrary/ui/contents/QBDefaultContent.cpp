#include "qbkitlibrary/ui/contents/QBDefaultContent.hpp"

#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {

QBDefaultContent::QBDefaultContent(QBContentStack& contentStack) : contentStack_(contentStack) {
    emplace<Rect>(screen().center(), Size{100, 100})->setFillColor({0.75, 0.25, 1, 0.75});
    emplace<Label>(LabelParams{.label = "ContentStack\nDefault Content",
                               .x = screen().centerX,
                               .y = screen().centerY,
                               .width = 100,
                               .font = "Helvetica",
                               .size = 10,
                               .align = TextAlign::center});
    isVisible = false;
    alpha = 0;
}

void QBDefaultContent::finish() {
    deactivate();
    fadeUnderLock(0, [this] {
        isVisible = false;
        contentStack_.popOrStopContent(*this);
    });
}

void QBDefaultContent::onStart() {
    isVisible = true;
    fadeUnderLock(1, [] {});
    touchListener_ = addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) finish();
    });
}

void QBDefaultContent::fadeUnderLock(double toAlpha, const std::function<void()>& atEnd) {
    const auto unlock = [this, atEnd] {
        QBTouchLocker::unlockTouch(contentStack_);
        atEnd();
    };
    // Locked after the start, which cancels an earlier fade and so lifts that one's lock.
    performTransition(this, {.alpha = toAlpha, .onCancel = unlock, .onComplete = unlock}, "alphaTransition");
    QBTouchLocker::lockGlobalTouch(contentStack_, lockMargin);
}

}  // namespace qb

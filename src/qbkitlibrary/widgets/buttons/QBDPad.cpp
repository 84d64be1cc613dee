/*
 * Turns touches into held buttons and `DPadEvent`s. `onButtonTouch` compares the button a finger
 * holds with the one under it, then lets `pressButton` and `releaseButton` change `holds_`, the
 * pictures and the stage focus. Each such change restarts the delay timer, which in turn starts
 * the refresh timer that repeats the latest press.
 */
#include "qbkitlibrary/widgets/buttons/QBDPad.hpp"

#include <algorithm>

#include "engine/display/TouchArea.hpp"
#include "engine/time/Timer.hpp"
#include "qbkitlibrary/core/math/PlaneGeometry.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/widgets/base/Anchoring.hpp"

namespace qb {

QBDPad::QBDPad(const DPadParams& params)
    : holdDelayTime(params.holdDelayTime), holdRefreshTime(params.holdRefreshTime) {
    const DPadParts& parts = params.buttons;
    if (parts.center) insert(QBStyle::newPicture(parts.center));
    for (const auto& [direction, description] : {std::pair{kDPadLeft, &parts.left},
                                                 {kDPadUp, &parts.up},
                                                 {kDPadRight, &parts.right},
                                                 {kDPadDown, &parts.down}}) {
        if (*description) buttons_.emplace_back(direction, emplace<DPadButton>(**description, direction));
    }
    anchorChildren = true;
    anchorAt(*this, params.referencePoint, {params.anchorX, params.anchorY});
    setPosition({params.x, params.y});
    // Comes after the pictures because it measures them: 200 wide with a padding of 10 gives an
    // area 220 wide.
    emplace<TouchArea>(Bounds::around({}, {width() + 2 * params.padding, height() + 2 * params.padding}));
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        onButtonTouch(event);
        return true;
    });
}

DPadButton* QBDPad::button(std::string_view direction) const {
    for (const auto& [key, button] : buttons_) {
        if (key == direction) return button.get();
    }
    return nullptr;
}

DPadButton* QBDPad::buttonAt(Point point) const {
    const Point local = contentToLocal(point);
    // The box's centre and two neighbouring corners make one triangle for each direction. In a box
    // of 200 by 200, the local point (30, -80) lies in the upper one.
    const Bounds box = Bounds::around({}, localBounds().size());
    const auto liesTowards = [&](ReferencePoint corner, ReferencePoint other) {
        return pPointInTriangle(local, {}, box.at(anchorOf(corner)), box.at(anchorOf(other)));
    };
    using enum ReferencePoint;
    if (liesTowards(topLeft, topRight)) return button(kDPadUp);
    if (liesTowards(topRight, bottomRight)) return button(kDPadRight);
    if (liesTowards(bottomLeft, bottomRight)) return button(kDPadDown);
    if (liesTowards(topLeft, bottomLeft)) return button(kDPadLeft);
    return nullptr;
}

void QBDPad::pressButton(DPadButton& button, TouchId touchId) {
    // Without this, a repeated call would start the wait for the repeat afresh.
    if (heldBy(touchId) == &button) return;
    releaseButton(touchId);
    button.setPressed(true);
    stage().setFocus(this, touchId);
    holds_.push_back({touchId, &button});
    restartRepeat();
}

void QBDPad::releaseButton(TouchId touchId) {
    DPadButton* button = heldBy(touchId);
    if (!button) return;
    std::erase_if(holds_, [&](const Hold& hold) { return hold.touchId == touchId; });
    // The count runs after the erasure, so the button stays lit if another touch still holds it.
    button->setPressed(std::ranges::count(holds_, button, &Hold::button) > 0);
    stage().releaseFocus(touchId);
    restartRepeat();
}

void QBDPad::releaseAllButtons() {
    while (!holds_.empty()) releaseButton(holds_.back().touchId);
    // Also stops timers that were started by hand while nothing was held.
    restartRepeat();
}

void QBDPad::startHoldDelay() {
    if (holdDelayTime) startTimer(holdDelayTimerID, *holdDelayTime, [this] { startHoldRefresh(); });
}

void QBDPad::resetHoldDelay() {
    stopHoldDelay();
    startHoldDelay();
}

void QBDPad::startHoldRefresh() {
    const auto repeat = [this] { refresh(); };
    // With a delay of 500 ms and a refresh of 75 ms, the first repeat comes about 575 ms after the
    // press.
    if (holdRefreshTime) startTimer(holdRefreshTimerID, *holdRefreshTime, repeat, Timer::forever);
}

void QBDPad::refresh() {
    if (holds_.empty()) return stopHoldRefresh();
    DPadButton* latest = holds_.back().button;
    runtime().dispatchEvent(DPadEvent{DPadEvent::Phase::pressed, latest, latest->id()});
}

void QBDPad::onButtonTouch(const TouchEvent& event) {
    using enum DPadEvent::Phase;
    DPadButton* held = heldBy(event.id);
    // A finger that slides to where there is no button, or onto one that is already pressed,
    // matches no branch below and keeps what it holds.
    DPadButton* under = buttonAt(event.position());
    if (event.isOver()) {
        releaseButton(event.id);
        if (held) announce(released, *held);
    } else if (under && under == held) {
        announce(moved, *held);
    } else if (under && !under->pressed()) {
        // The finger has slid from one button to another. The old hold still stands during this
        // event; `pressButton` drops it afterwards.
        if (held) announce(released, *held);
        // A handler may have removed the pad, which must then take no focus and start no timers.
        if (isRemoved()) return;
        pressButton(*under, event.id);
        announce(pressed, *under);
    }
}

void QBDPad::announce(DPadEvent::Phase phase, const DPadButton& button) {
    runtime().dispatchEvent(DPadEvent{phase, this, button.id()});
}

DPadButton* QBDPad::heldBy(TouchId touchId) const {
    const auto hold = std::ranges::find(holds_, touchId, &Hold::touchId);
    return hold == holds_.end() ? nullptr : hold->button;
}

// A second finger's press or release also cuts off a running repeat, and the wait begins again for
// the latest hold.
void QBDPad::restartRepeat() {
    stopHoldRefresh();
    holds_.empty() ? stopHoldDelay() : resetHoldDelay();
}

}  // namespace qb

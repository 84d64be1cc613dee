/*
 * Shows a window on a larger group, which follows a finger and glides on after it lifts. Each move
 * is measured against lastTouch_ and sets speed_, which the glide then uses up frame by frame.
 * Drag and glide both move the content through scrollToPosition, which keeps it within the window.
 */
#include "qbkitlibrary/ui/lists/ScrollView.hpp"

#include <cmath>

#include "engine/display/Mask.hpp"
#include "engine/display/shapes/Rect.hpp"
#include "qbkitlibrary/ui/buttons/PushButton.hpp"

namespace qb {

ScrollView::ScrollView(const ScrollViewStyle& style, const Bounds& window, std::optional<double> scrollWidth,
                       std::optional<double> scrollHeight)
    : style_(style), size_(window.size()), scrollWidth_(scrollWidth), scrollHeight_(scrollHeight) {
    setPosition(window.at({0, 0}));
    const auto background = emplace<Rect>(Bounds{0, 0, size_.width, size_.height});
    background->setFillColor(style.backgroundColor);
    background->isVisible = !style.hideBackground;
    background->isHitTestable = true;
    content_ = emplace<Group>();
    if (!style.maskFile.empty()) mask = newMask(style.maskFile);
    maskX = background->x;
    maskY = background->y;
    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) { return onTouch(event); });
}

void ScrollView::scrollToPosition(Point position) {
    const Bounds children = content_->localBounds();
    const auto within = [](double place, double window, double length) {
        // Content 500 long in a window of 320 may lie between -180 and 0; content shorter than the
        // window stays at 0.
        return std::clamp(place, std::min(window - length, 0.0), 0.0);
    };
    if (!style_.horizontalScrollDisabled) {
        content_->x = within(position.x, size_.width, scrollWidth_.value_or(children.xMax));
    }
    if (!style_.verticalScrollDisabled) {
        content_->y = within(position.y, size_.height, scrollHeight_.value_or(children.yMax));
    }
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (auto* button = dynamic_cast<PushButton*>(event.target)) button->loseFocus();
    // Replayed as a beginning, so that onTouch claims the finger and has a point to measure the
    // next move from.
    onTouch(event.withPhase(TouchPhase::began));
}

bool ScrollView::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        stage().setFocus(this, event.id);
        glide_.remove();
        speed_ = {};
    } else if (!lastTouch_ || lastTouch_->id != event.id) {
        return false;
    } else if (event.phase == TouchPhase::moved) {
        const Point step = contentToLocal(event.position()) - contentToLocal(lastTouch_->position());
        // Scaled to one frame: 30 points in three ticks give 10. Counting at least one tick avoids
        // a division by zero.
        speed_ = step * (tickLength / std::max(event.time - lastTouch_->time, tickLength));
        scrollToPosition(content_->position() + step);
    } else if (const bool wasResting = event.time - lastTouch_->time > 100ms; !wasResting) {
        // A finger that rested for more than 100ms before lifting starts no glide.
        glide_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { glide(); });
    }
    lastTouch_ = event;
    return true;
}

void ScrollView::glide() {
    const Point before = content_->position();
    scrollToPosition(before + speed_);
    speed_ = speed_ * style_.friction;
    // Measures the movement after clamping, so the glide also ends at a border, where speed may be
    // left.
    const Point moved = content_->position() - before;
    if (std::hypot(moved.x, moved.y) < 0.1) glide_.remove();
}

}  // namespace qb

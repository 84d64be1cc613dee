/*
 * Derives the bar's length and place from how far the content exceeds the view, creating the shape
 * on demand. Overscrolling squeezes the bar against the nearer end.
 */
#include "qbkitlibrary/old/widget/ScrollBar.hpp"

namespace qb::old::widget {

void ScrollBar::update(double contentY, double contentHeight) {
    constexpr double margin = 6;
    constexpr double shortest = 24;
    const double bleed = contentHeight - view_.height;
    // Also keeps the division by bleed below from meeting zero.
    if (bleed <= 0) return removeAndReset(bar_);

    const double longest = view_.height - 2 * margin;
    // A view of 200 with content of 300 gives 188 * (1 - 100 / 200) = 94; content of 600 gives 24.
    const double length = bleed > view_.height ? shortest : longest * (1 - bleed / view_.height);
    const double travel = std::max(0.0, longest - length);
    const double offset = travel * -contentY / bleed;
    // Only an overscrolled bar keeps to the shortest length; one that shrank for a long content may be shorter.
    const double overshoot = std::max({0.0, -offset, offset - travel});
    const double shown = overshoot > 0 ? std::max(shortest, length - overshoot) : length;

    if (!bar_) {
        bar_ = parent_.emplace<Rect>(Point{}, Size{6, shown}, 2);
        bar_->setAnchor(ReferencePoint::topRight);
        bar_->setFillColor(color_);
    }
    bar_->setHeight(shown);
    bar_->setPosition({view_.width - 3, margin + (offset > travel ? longest - shown : std::max(0.0, offset))});
    // Makes a partly faded bar opaque again.
    bar_->alpha = 1;
}

void ScrollBar::hide() {
    cancelHide();
    if (!bar_) return;
    fade_ = tweenTo(*this, bar_,
                    {.alpha = 0, .time = 300ms, .delay = 300ms, .onComplete = [this] { removeAndReset(bar_); }});
}

}  // namespace qb::old::widget

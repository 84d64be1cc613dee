#include "qbkitlibrary/ui/effects/QBAnimatedLabel.hpp"

#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {

QBAnimatedLabel::QBAnimatedLabel(const AnimatedLabelParams& params) {
    if (params.shadowStyle) {
        add(QBStyle::newText({.style = params.shadowStyle, .label = params.label}))->setPosition(params.shadowOffset);
    }
    insert(QBStyle::newText({.style = params.defaultStyle, .label = params.label}));
    addImprovedTransitionControls();
    // Anchored on the text and its shadow together, which therefore grow about one centre.
    anchorChildren = true;
    setPosition({params.x, params.y});
}

void QBAnimatedLabel::play(std::function<void()> callback) {
    callback_ = std::move(callback);
    startTransition(this, {.y = y - 20,
                           .xScale = 1.2,
                           .yScale = 1.2,
                           .alpha = 0,
                           .time = 500ms,
                           .easing = Easing::inQuad,
                           .onComplete = [this] { onCompleteAnimation(); }});
}

void QBAnimatedLabel::stop() {
    cancelAllTransitions();
    onCompleteAnimation();
}

void QBAnimatedLabel::onCompleteAnimation() {
    if (const auto callback = std::exchange(callback_, {})) callback();
}

}  // namespace qb

#include "game/kitchen/EndGameButtons.hpp"

#include "game/kitchen/OpenCookBook.hpp"
#include "game/screens/common/MenuParts.hpp"
#include "qbkitlibrary/ui/buttons/StyleButtons.hpp"

namespace mellotop {

EndGameButtons::EndGameButtons(const Actions& actions) {
    using enum ReferencePoint;
    constexpr double spacing = 65;
    addButton("btCookBook", "assembleCookBook", openCookBook, topLeft, {6 + spacing, 5});
    const auto home = addButton("bthome", "assembleHome", actions.goHome, topLeft, {6, 5});
    resetButton_ = addButton("btReset", "assembleResetIceCream", actions.reset, topLeft, {6 + 2 * spacing, 5});
    resetButton_->y = home->y;
    resetButton_->alpha = 0;
    resetButton_->isVisible = false;
    addButton("btPhoto", "assemblePhoto", actions.takePhoto, topRight, {3, 3});

    alpha = 0;
    transitionTo(this, {.alpha = 1, .time = 500ms, .delay = 600ms});
}

Ref<DisplayObject> EndGameButtons::addButton(const std::string& id, const std::string& style,
                                             std::function<void()> onRelease, ReferencePoint corner, Point margin) {
    const auto button = add(QBStyle::newButton({.id = id, .style = style, .onRelease = std::move(onRelease)}));
    placeOnScreen(*button, corner, margin);
    return button;
}

void EndGameButtons::animateResetButton() {
    resetButton_->isVisible = true;
    transitionTo(resetButton_, {.alpha = 1, .time = 500ms}, "buttonScaleTransition");
}

void EndGameButtons::removeResetButton() {
    const auto hide = [this] { resetButton_->isVisible = false; };
    transitionTo(resetButton_, {.alpha = 0, .time = 200ms, .easing = Easing::inOutSine, .onComplete = hide},
                 "buttonScaleTransition");
}

}  // namespace mellotop

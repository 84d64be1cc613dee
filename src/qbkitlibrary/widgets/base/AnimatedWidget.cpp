/*
 * Carries a part to its goals, by a tween or in one step, and adds the pictures a widget may do
 * without.
 */
#include "qbkitlibrary/widgets/base/AnimatedWidget.hpp"

#include "engine/time/TweenedProperties.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace qb {

void AnimatedWidget::changePart(DisplayObject& part, TransitionParams goals, bool animated) {
    if (animated) {
        startTransition(part, std::move(goals));
        return;
    }
    for (const auto& property : tweenedProperties<TransitionParams>) {
        // A goal left empty leaves its property as it is.
        if (const auto& goal = goals.*property.goal) property.set(part, *goal);
    }
    if (goals.onComplete) goals.onComplete();
}

Ref<DisplayObject> AnimatedWidget::addOptionalPicture(const ImageReference& reference) {
    return reference ? add(QBStyle::newPicture(reference)) : nullptr;
}

}  // namespace qb

/*
 * Builds the corner parts that menus share and the touch barrier for their backgrounds. The button
 * and the teaser are assembled first and then handed to `placeOnScreen`, which measures their
 * finished bounds.
 */
#include "game/screens/common/MenuParts.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

void placeOnScreen(DisplayObject& object, ReferencePoint corner, Point margin) {
    const Size room{screen().screenWidth - 2 * margin.x, screen().screenHeight - 2 * margin.y};
    const Point anchor = anchorOf(corner);
    // Moves the object by the distance between the anchor of the shrunken screen and the same
    // anchor of the object. With a margin of 3, a left edge at 40 on a screen that begins at 0
    // moves by 3 - 40 = -37. The object's own anchor point therefore does not matter.
    object.setPosition(object.position() + Bounds::around(screen().center(), room).at(anchor) -
                       object.contentBounds().at(anchor));
}

Ref<DisplayObject> newBackButton(std::function<void()> onRelease) {
    const auto button = QBStyle::newButton({.id = "btBack", .style = "back", .onRelease = std::move(onRelease)});
    placeOnScreen(*button, ReferencePoint::bottomLeft, {3, 3});
    return button;
}

Ref<DisplayObject> newNextIngredientTeaser(TeaserWording wording) {
    const auto next = ingredientManager().getNextIngredient();
    if (!next) return nullptr;

    const int count = next->recipesCountToUnlock;
    // A count of 1 reads "Reach 1 recipe" or "Reach 1 recipes", depending on the wording asked
    // for.
    const bool isSingular = count == 1 && wording == TeaserWording::singularForOne;
    const std::string label = fmt::format("Reach {} {}", count, isSingular ? "recipe" : "recipes");

    const auto teaser = newGroup();
    teaser->insert(QBStyle::newHolder({.style = "homeNextIngredient", .label = label, .x = 0, .y = 0}));
    teaser->add(ingredientManager().getNextIngredientImage(next->ingredient))->setPosition({66, 0});
    placeOnScreen(*teaser, ReferencePoint::bottomRight, {4, 2});
    return teaser;
}

void swallowTouchesOn(DisplayObject& object) {
    // Returning true marks the event as handled, which ends its way to the objects behind.
    object.addEventListener<TouchEvent>(object, [](const TouchEvent&) { return true; });
    object.addEventListener<TapEvent>(object, [](const TapEvent&) { return true; });
}

}  // namespace mellotop

/*
 * Assembles a row from back to front: the box, two ingredient holders with their icons, then the
 * name. `isDiscovered` picks the box, the icons and the label alike, so an undiscovered recipe
 * shows placeholders throughout.
 */
#include "game/screens/cookbook/RecipeRow.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

Ref<Group> newRecipeRow(const Recipe& recipe, bool isDiscovered) {
    const auto frame = [](const char* name) { return QBStyle::newImage({.sheet = sheets::cookBook, .name = name}); };
    // The row's face lies a little above its middle, over its shaded edge.
    constexpr double faceY = -1;

    auto row = newGroup();
    row->insert(frame(isDiscovered ? "list_box_flavor" : "list_box_none"));
    // The dough goes on the left at -98 and the topping at -52, each icon centred on its holder.
    for (const auto& [ingredient, x] : {std::pair{recipe.dough, -98.0}, std::pair{recipe.topping, -52.0}}) {
        row->add(frame("holder_ingredient"))->setPosition({x, faceY});
        const Ref<DisplayObject> icon =
            isDiscovered ? ingredientManager().getCookBookIngredientImage(ingredient) : frame("icon_ingredientuknown");
        row->add(icon)->setPosition({x, faceY});
    }
    row->insert(QBStyle::newText({.style = "cookBookRecipe",
                                  .label = std::string(isDiscovered ? recipe.name : "???"),
                                  .x = -26,
                                  .y = faceY - 2 + kTextYOffset,
                                  .anchorX = 0}));
    return row;
}

}  // namespace mellotop

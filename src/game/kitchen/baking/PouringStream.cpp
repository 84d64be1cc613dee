/*
 * Finds the particle file of a batter stream by looking up the flavour's name key in a table of
 * colours.
 */
#include "game/kitchen/baking/PouringStream.hpp"

#include <algorithm>
#include <vector>

#include "game/catalogues/NameKey.hpp"
#include "game/config/Constants.hpp"

namespace mellotop {
namespace {

std::string_view particleColor(std::string_view flavourName) {
    // The entries must equal what nameKey returns, letter for letter. A new flavour needs a row
    // here only if its stream is not to be brown.
    static const std::pair<std::string_view, std::vector<std::string_view>> flavoursByColor[] = {
        {"orange", {"almond", "carrot", "orange", "pecannut", "pumpkin", "tangerine"}},
        {"red", {"apple", "cherry", "raspberry", "strawberry"}},
        {"blue", {"blueberry"}},
        {"yellow", {"butter", "corn", "honey", "lime", "passionfruit", "pineapple", "yogurt"}},
        {"purple", {"grape", "lavender", "mulberry"}},
        {"green", {"kiwi", "lemon", "pear", "pistachio"}},
    };
    for (const auto& [color, flavours] : flavoursByColor) {
        if (std::ranges::count(flavours, flavourName) > 0) return color;
    }
    return "brown";  // Vanilla, chocolate, banana, caramel, cinnamon and the other nuts.
}

}  // namespace

std::string pouringStreamFile(Ingredient flavour) {
    // A flavour with the key "cherry" is found in the red row and gives
    // "Particles/pouringred.json" under the resources folder.
    return fmt::format("{}Particles/pouring{}.json", resourcesFolder, particleColor(nameKey(ingredientId(flavour))));
}

}  // namespace mellotop

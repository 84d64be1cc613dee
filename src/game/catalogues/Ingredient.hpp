#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.hpp"

namespace mellotop {

// clang-format off
/// What flavours a waffle. The spellings are those under which players' progress is stored.
enum class Ingredient {
    // Dough flavours.
    kVanilla, kChocolate, kBanana, kStrawberry, kCherry, kBlueberry, kPear, kHoney, kApple, kCoconut, kPumpkin,
    kGrape, kKiwi, kPineApple, kOrange, kCaramel, kLime, kRaspberry, kTangerine, kHazelNut, kAlmond, kPistachio,
    kCinnamon, kMulberry, kCorn, kPassionFruit, kMacadamia, kWalnut,
    // Toppings.
    kChocSyrup, kBananaIcing, kStrawberryIcing, kCream, kBlueberryIcing, kRaspberryJam, kOrangeJam, kIcecream,
    kCoconutIcing, kAppleIcing, kCinnamonIcing, kSugar, kLemonCurd, kDolcedilatte, kMapplesyrup, kStrawberryjam,
    kCherryJam, kMulberryIcing, kCaramelSyrup, kYogurt, kHazelNutCream, kLimezest, kAlmondButter, kPeanutButter,
    kBlueberryJam, kButter,
};
// clang-format on

/// The id as it is stored and reported: "kChocolate".
std::string ingredientId(Ingredient ingredient);

/// How the bowl shows an ingredient once it is mixed in.
enum class MixGroup {
    kGroupA,      ///< As the generic mix in the ingredient's `tint`.
    ownMixImage,  ///< As its `mixImage`.
};

/// How a topping lies on the waffle.
struct Cover {
    /// If so, `coverName` is a prefix: with the shape's name it gives the cover, and with "shine_" and the shape's name
    /// the untinted highlight above it. If not, it is the one frame that serves every shape.
    bool receiveTint = false;
    std::string coverName;
    engine::Color tint;
};

/// All that is known of one ingredient.
struct IngredientInfo {
    std::string name;

    // Places in the pickers, from 1; -1 where the ingredient is not offered.
    int doughPosition = -1;
    int fillingPosition = -1;
    int icingPosition = -1;

    std::optional<int> recipesCountToUnlock;  ///< Without one it never unlocks by count.
    bool unlockByShare = false;

    MixGroup group = MixGroup::kGroupA;
    engine::Color tint;       ///< Of the mix in the bowl, a cover and the crumbs.
    engine::Color tintRaw;    ///< Of the batter as it is poured.
    engine::Color tintBaked;  ///< Of the waffle.
    std::optional<Cover> cover;

    std::string unlockedStyle;
    std::string lockedStyle;
    std::string image;          ///< On the game sheet.
    std::string cookBookImage;  ///< On the recipe book's sheet.

    // On the ingredients sheet.
    std::optional<std::string> recipientImage;  ///< As it lands in the bowl.
    std::optional<std::string> mixImage;
    std::optional<std::string> flavorImage;
    std::optional<std::string> ballFlavorImage;
};

}  // namespace mellotop

/*
 * Holds the fixed list of recipes, each a name with the dough flavour and the topping that make
 * it. RecipeManager reads it through allRecipes to build its two lookups and to list the names, so
 * the order of the rows is the order of the recipe book. The name does more than label a recipe:
 * discoveries are stored under it, so a renamed recipe counts as undiscovered for a player who had
 * found it. Names and pairs must both stay unique, because each is a key in one of those lookups.
 */
#include "game/catalogues/Recipes.hpp"

namespace mellotop {
namespace {

using enum Ingredient;

// clang-format off
constexpr Recipe cookBookOrder[] = {
    {"Swirl",                   kAlmond,        kHazelNutCream},
    {"Choco Almond",            kAlmond,        kChocSyrup},
    {"Apple Cinnamon",          kApple,         kCinnamonIcing},
    {"Banapple",                kApple,         kBananaIcing},
    {"Bananarama",              kBanana,        kBananaIcing},
    {"Blue & Red",              kBlueberry,     kRaspberryJam},
    {"Double Blueberry",        kBlueberry,     kBlueberryIcing},
    {"High Sugar",              kCaramel,       kChocSyrup},
    {"Smooth",                  kCherry,        kCream},
    {"Chocolate",               kChocolate,     kChocSyrup},
    {"Chococonut",              kChocolate,     kCoconutIcing},
    {"Choconana",               kChocolate,     kBananaIcing},
    {"Really Sweet",            kChocolate,     kDolcedilatte},
    {"Dark Forest",             kChocolate,     kCherryJam},
    {"Chocoyogo",               kChocolate,     kYogurt},
    {"Chocorange",              kChocolate,     kOrangeJam},
    {"Gourmet Monkey",          kCinnamon,      kBananaIcing},
    {"Tropical",                kCoconut,       kBananaIcing},
    {"Coconut Choco",           kCoconut,       kChocSyrup},
    {"Corny",                   kCorn,          kSugar},
    {"Sweet Purple Sauce",      kGrape,         kSugar},
    {"Crunchy",                 kHazelNut,      kChocSyrup},
    {"Double Hazelnut",         kHazelNut,      kHazelNutCream},
    {"Super Sweet",             kHoney,         kChocSyrup},
    {"Bitter Sweet",            kHoney,         kStrawberryIcing},
    {"Monkey's Candy",          kHoney,         kBananaIcing},
    {"Greeny",                  kKiwi,          kCoconutIcing},
    {"Bit Sour",                kKiwi,          kLemonCurd},
    {"Citric Berry",            kLime,          kStrawberryIcing},
    {"Sweet and Sour",          kLime,          kMulberryIcing},
    {"Dark",                    kMulberry,      kBlueberryJam},
    {"Nut Butter",              kMacadamia,     kButter},
    {"Warm Colored",            kOrange,        kStrawberryjam},
    {"Chocopassion",            kPassionFruit,  kChocSyrup},
    {"Porange",                 kPear,          kOrangeJam},
    {"Dainty",                  kPear,          kIcecream},
    {"Hawaiian",                kPineApple,     kCoconutIcing},
    {"Yellow Syrup",            kPineApple,     kMapplesyrup},
    {"Classy",                  kPistachio,     kIcecream},
    {"Delicate",                kPistachio,     kLimezest},
    {"Pistachio",               kPistachio,     kAlmondButter},
    {"Halloween Day",           kPumpkin,       kSugar},
    {"Halloween Night",         kPumpkin,       kChocSyrup},
    {"Wild Berries",            kRaspberry,     kMulberryIcing},
    {"Sugary Berry",            kRaspberry,     kCaramelSyrup},
    {"Strawberry Shortwaffle",  kStrawberry,    kStrawberryIcing},
    {"Citric",                  kTangerine,     kOrangeJam},
    {"Strawberry",              kVanilla,       kStrawberryIcing},
    {"Lemonish",                kVanilla,       kLemonCurd},
    {"Dual",                    kVanilla,       kChocSyrup},
    {"Coconut",                 kVanilla,       kCoconutIcing},
    {"Buttery Tangerine",       kVanilla,       kTangerine},
    {"Classic",                 kVanilla,       kCream},
    {"Sweet Nut",               kWalnut,        kDolcedilatte},
};
// clang-format on

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and callers
// may keep it. Its 54 rows also set the total in the counters, as in "3/54", and a new row raises
// that by itself. If two rows shared a name, RecipeManager would keep the first recipe under it;
// if two shared a pair, the later name would replace the earlier.
std::span<const Recipe> allRecipes() { return cookBookOrder; }

}  // namespace mellotop

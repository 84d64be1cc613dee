/*
 * Builds the record of each ingredient from two constant tables, one for dough flavours and one
 * for toppings. A recordOf overload turns a row into a record, deriving the names of its art from
 * the row's id, and ingredientRecords gathers the results in a map before it adjusts three of
 * them. ingredientId searches the same tables for the id, which IngredientManager uses as a
 * settings key and, through nameKey, to find the unlock threshold. Changing an id therefore
 * touches art, thresholds and stored progress at once.
 */
#include "game/catalogues/IngredientRecords.hpp"

#include "game/catalogues/NameKey.hpp"

namespace mellotop {
namespace {

using enum Ingredient;
using engine::Color;

// One dough flavour. Its three colours become the record's tint, tintRaw and tintBaked in that
// order; position is its place in the dough picker, from 1.
struct DoughRow {
    Ingredient ingredient;
    std::string_view id;
    std::string_view name;
    int position;
    std::uint32_t mixed, raw, baked;
};

// One topping. Its single colour serves for all three tints of the record, and position is its
// place in the icing picker. A row may leave out button, which is then empty and makes recordOf
// fall back on the name key.
struct ToppingRow {
    Ingredient ingredient;
    std::string_view id;
    std::string_view name;
    int position;
    std::uint32_t color;
    std::string_view cover;
    std::string_view button;  ///< The name of its button's art, where that is not its name key.
};

// The two covers that take the topping's colour.
constexpr std::string_view pool = "cobertura1_";
// The trailing underscore belongs to the name, since a tinted cover's name is a prefix that a
// shape's name completes. giveCover recognises both covers by their text.
constexpr std::string_view drizzle = "cobertura2_";

// Both pickers offer their ingredients in the order in which they unlock, so a player's own come first.
// clang-format off
constexpr DoughRow doughRows[] = {
    {kVanilla,       "kVanilla",       "Vanilla",         1, 0xcba153, 0xcba153, 0xcba153},
    {kChocolate,     "kChocolate",     "Chocolate",       2, 0x7d4115, 0x7d4115, 0x7d4115},
    {kBanana,        "kBanana",        "Banana",          3, 0xe3a054, 0xe3a054, 0xe3a054},
    {kStrawberry,    "kStrawberry",    "Strawberry",      4, 0xff8fa3, 0xffa8b6, 0xf79a96},
    {kCherry,        "kCherry",        "Cherry",          5, 0xe0506a, 0xea7085, 0xd9666c},
    {kBlueberry,     "kBlueberry",     "Blueberry",       6, 0x8f8cf0, 0xa39ff0, 0x9e94e0},
    {kPear,          "kPear",          "Pear",            7, 0xdde68a, 0xe9eda6, 0xe5d27c},
    {kHoney,         "kHoney",         "Honey",           8, 0xf7bd45, 0xfad172, 0xf2b345},
    {kApple,         "kApple",         "Apple",           9, 0xe8e08e, 0xf3e9ab, 0xedc677},
    {kCoconut,       "kCoconut",       "Coconut",        10, 0xfffaf0, 0xfff8e8, 0xf7e3bd},
    {kPumpkin,       "kPumpkin",       "Pumpkin",        11, 0xf58f2e, 0xf9a54f, 0xe88a38},
    {kGrape,         "kGrape",         "Grape",          12, 0xb075db, 0xc093e0, 0xb382c7},
    {kKiwi,          "kKiwi",          "Kiwi",           13, 0x9ed45a, 0xb6de7c, 0xaec963},
    {kPineApple,     "kPineApple",     "Pineapple",      14, 0xffe252, 0xffea85, 0xfad052},
    {kOrange,        "kOrange",        "Orange",         15, 0xffa93d, 0xffbe69, 0xfaa648},
    {kCaramel,       "kCaramel",       "Caramel",        16, 0xd18a3c, 0xdda05a, 0xc77f38},
    {kLime,          "kLime",          "Lime",           17, 0xbfe86b, 0xd3ee92, 0xc7d670},
    {kRaspberry,     "kRaspberry",     "Raspberry",      18, 0xf2618f, 0xf585a8, 0xe8758f},
    {kTangerine,     "kTangerine",     "Tangerine",      19, 0xff9433, 0xffad5e, 0xf79745},
    {kHazelNut,      "kHazelNut",      "Hazelnut",       20, 0xb8824d, 0xc99a68, 0xb37a45},
    {kAlmond,        "kAlmond",        "Almond",         21, 0xedd0a1, 0xf5dfb8, 0xe6ba7d},
    {kPistachio,     "kPistachio",     "Pistachio",      22, 0xb5d187, 0xc8dca1, 0xb8c47a},
    {kCinnamon,      "kCinnamon",      "Cinnamon",       23, 0xbf7340, 0xd1935f, 0xba703d},
    {kMulberry,      "kMulberry",      "Mulberry",       24, 0x96509e, 0xab6db0, 0x9c6194},
    {kCorn,          "kCorn",          "Corn",           25, 0xfcd74e, 0xfde27c, 0xf5c542},
    {kPassionFruit,  "kPassionFruit",  "Passion Fruit",  26, 0xfcc33a, 0xfdd468, 0xf2b53f},
    {kMacadamia,     "kMacadamia",     "Macadamia",      27, 0xf5e2b5, 0xfaedcb, 0xedcc91},
    {kWalnut,        "kWalnut",        "Walnut",         28, 0xa8794f, 0xbd9369, 0x9e6e45},
};

// Place 20 is left free here because ingredientRecords gives it to kTangerine. The pickers are
// sorted by position, so the order of the rows themselves does not affect them.
constexpr ToppingRow toppingRows[] = {
    {kChocSyrup,        "kChocSyrup",        "Chocolate Syrup",   1, 0x4f2410, drizzle},
    {kBananaIcing,      "kBananaIcing",      "Banana Slices",     2, 0xfbe9a0, "coberturabanana",      "banana"},
    {kStrawberryIcing,  "kStrawberryIcing",  "Strawberries",      3, 0xf2495c, "coberturastrawberry",  "strawberry"},
    {kCream,            "kCream",            "Whipped Cream",     4, 0xfffaf0, "coberturacream"},
    {kBlueberryIcing,   "kBlueberryIcing",   "Blueberries",       5, 0x5b6fd6, "coberturablueberry",   "blueberry"},
    {kRaspberryJam,     "kRaspberryJam",     "Raspberry Jam",     6, 0xd92d66, pool},
    {kOrangeJam,        "kOrangeJam",        "Orange Jam",        7, 0xff9424, pool},
    {kIcecream,         "kIcecream",         "Ice Cream",         8, 0xfff2d1, "coberturaIcecream"},
    {kCoconutIcing,     "kCoconutIcing",     "Coconut Flakes",    9, 0xffffff, "coberturacoconut",     "coconut"},
    {kAppleIcing,       "kAppleIcing",       "Apple Slices",     10, 0xf7e9b0, "coberturaapple",       "apple"},
    {kCinnamonIcing,    "kCinnamonIcing",    "Cinnamon Sugar",   11, 0xb5672f, "coberturacinnamon",    "cinnamon"},
    {kSugar,            "kSugar",            "Sugar",            12, 0xffffff, "coberturasugar"},
    {kLemonCurd,        "kLemonCurd",        "Lemon Curd",       13, 0xffe34d, pool},
    {kDolcedilatte,     "kDolcedilatte",     "Dulce de Leche",   14, 0xb8691f, drizzle},
    {kMapplesyrup,      "kMapplesyrup",      "Maple Syrup",      15, 0xc4661a, pool},
    {kStrawberryjam,    "kStrawberryjam",    "Strawberry Jam",   16, 0xeb3347, pool},
    {kCherryJam,        "kCherryJam",        "Cherry Jam",       17, 0xab1733, pool},
    {kMulberryIcing,    "kMulberryIcing",    "Mulberries",       18, 0x6b2e78, "coberturamulberry",    "mulberry"},
    {kCaramelSyrup,     "kCaramelSyrup",     "Caramel Syrup",    19, 0xe0912b, pool},
    {kYogurt,           "kYogurt",           "Yogurt",           21, 0xfffcf5, pool},
    {kHazelNutCream,    "kHazelNutCream",    "Hazelnut Cream",   22, 0x8a4d29, drizzle,                "nutella"},
    {kLimezest,         "kLimezest",         "Lime Zest",        23, 0x9cd647, "coberturalemonzest",   "lemonzest"},
    {kAlmondButter,     "kAlmondButter",     "Almond Butter",    24, 0xd6a66b, drizzle},
    {kPeanutButter,     "kPeanutButter",     "Peanut Butter",    25, 0xd9943f, drizzle},
    {kBlueberryJam,     "kBlueberryJam",     "Blueberry Jam",    26, 0x4d47ab, pool},
    {kButter,           "kButter",           "Butter",           27, 0xffe27a, "coberturabutter"},
};
// clang-format on

constexpr int tangerineIcingPosition = 20;

// Button styles and the game sheet's image follow button, while the recipe book's icon follows
// key. For kBananaIcing these are "banana" and "bananaicing", giving "kbananaButton",
// "kbananaButtonLocked" and "bt_ingredientbanana_notpressed", but "icon_ingredient_bananaicing".
// The topping thus shares its button art with the dough flavour kBanana.
IngredientInfo recordWithArt(std::string_view name, const std::string& key, std::string_view button) {
    return {.name = std::string(name),
            .unlockedStyle = fmt::format("k{}Button", button),
            .lockedStyle = fmt::format("k{}ButtonLocked", button),
            .image = fmt::format("bt_ingredient{}_notpressed", button),
            .cookBookImage = "icon_ingredient_" + key};
}

// Copies the record's tint into the cover, so the tint must be set before this is called. The
// colour is stored for an untinted cover too, with receiveTint false.
void giveCover(IngredientInfo& record, std::string_view cover) {
    record.cover = {
        .receiveTint = cover == pool || cover == drizzle, .coverName = std::string(cover), .tint = record.tint};
}

IngredientInfo recordOf(const DoughRow& row) {
    const std::string key = nameKey(row.id);
    IngredientInfo record = recordWithArt(row.name, key, key);
    record.doughPosition = row.position;
    record.tint = Color::hex(row.mixed);
    record.tintRaw = Color::hex(row.raw);
    record.tintBaked = Color::hex(row.baked);
    // Built from the lower-case key: kPineApple gives "mixingredient_pineapple".
    record.recipientImage = "mixingredient_" + key;
    return record;
}

IngredientInfo recordOf(const ToppingRow& row) {
    const std::string key = nameKey(row.id);
    // The fallback to key is what gives kCream the style "kcreamButton" without a name in its row.
    IngredientInfo record = recordWithArt(row.name, key, row.button.empty() ? key : row.button);
    record.icingPosition = row.position;
    record.tint = record.tintRaw = record.tintBaked = Color::hex(row.color);
    giveCover(record, row.cover);
    return record;
}

}  // namespace

// Looks among the dough flavours first, then the toppings. The second search is dereferenced
// without a check, so an enumerator added to Ingredient needs a row in one of the tables before
// its id is asked for.
std::string ingredientId(Ingredient ingredient) {
    const auto* const dough = std::ranges::find(doughRows, ingredient, &DoughRow::ingredient);
    if (dough != std::end(doughRows)) return std::string(dough->id);
    return std::string(std::ranges::find(toppingRows, ingredient, &ToppingRow::ingredient)->id);
}

IngredientsInfo ingredientRecords() {
    IngredientsInfo records;
    for (const DoughRow& row : doughRows) records[row.ingredient] = recordOf(row);
    for (const ToppingRow& row : toppingRows) records[row.ingredient] = recordOf(row);

    // Gives the dough flavour the same untinted cover as the topping kBananaIcing. Its
    // icingPosition stays -1, so it still does not appear in the icing picker.
    giveCover(records[kBanana], "coberturabanana");
    // A second way to earn it, beside any threshold: updateUnlockedIngredients accepts either one.
    records[kHoney].unlockByShare = true;
    // "Buttery Tangerine" has it on top.
    records[kTangerine].icingPosition = tangerineIcingPosition;
    // Must follow the dough loop, which both creates the record and sets the tint copied here,
    // 0xff9433. With its two positions kTangerine is offered as dough in place 19 and as icing in
    // place 20.
    giveCover(records[kTangerine], pool);
    return records;
}

}  // namespace mellotop

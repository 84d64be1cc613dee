/*
 * Holds the sprite sheets to a written contract, so that code and art cannot drift apart
 * unnoticed. catalogue() lists the frames of each sheet, boxes() the untrimmed size of chosen
 * frames, and numberedSheets() the sheets with a single frame; small helpers expand name patterns
 * to keep these tables short. The tests load each module and compare its names, numbers and sizes
 * with the tables. Frame numbers start at 1 and follow the byte order of the names, so adding or
 * renaming a frame can shift the numbers of others.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "game/catalogues/MoldManager.hpp"
#include "qbkitlibrary/core/display/SheetInfo.hpp"
#include "support/game/GameTest.hpp"

// A namespace of its own: the folder is compiled as one unit, and the `+` that joins lists of names would hide others.
namespace mellotop::sheetcatalogue {
namespace {

using Names = std::vector<std::string>;

// The words that the patterns below put into frame, sheet and picture names. Their spelling is
// part of those names. The Frosting sheet spells one of them "retangle", which is why it gives its
// own list of words instead of using this one.
const Names shapes = {"flower", "heart", "hexagon", "rectangle", "round", "square", "star"};

/// Each word put in place of "{}".
Names each(std::string_view pattern, const Names& words) {
    // One name comes out for each word, in the order of the words: the pattern "mold_{}dough" with
    // "flower" and "heart" gives "mold_flowerdough" and "mold_heartdough".
    Names names;
    // The pattern is a parameter and so not known when the code is compiled; fmt::runtime moves
    // its check to run time, where a malformed pattern throws.
    for (const std::string& word : words) names.push_back(fmt::format(fmt::runtime(pattern), word));
    return names;
}

// Joins two lists into a new one. The left list is taken by value and extended, so the caller's
// list stays as it was; order and duplicates are kept. A bare braced list cannot be an operand of
// an operator, which is why the tables write Names{...} wherever a literal list is joined to
// another one.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

/// The resting and the pressed frame of each button.
Names buttonFrames(const Names& stems) { return each("{}_notpressed", stems) + each("{}_pressed", stems); }

/// The frames that code and art agree on, sheet by sheet, by the module path that code loads.
struct SheetContract {
    // Written with dots in place of slashes and without a suffix for the scale; the tests add
    // "-ipad" or "-ipadhd" themselves.
    std::string module;
    // In the catalogue the order is free, because the test sorts a copy before it compares. In the
    // test of the screen sheets the same field is read in order, and the place in the list gives
    // the frame its number.
    Names frames;
};

/// A sheet for each word, holding the one frame named after it.
std::vector<SheetContract> sheetEach(std::string_view module, std::string_view frame, const Names& words) {
    // For families of sheets that differ in one word. The number of sheets equals the number of
    // words, and each sheet gets a list with a single frame.
    std::vector<SheetContract> sheets;
    for (const std::string& word : words) {
        // The same word goes into both patterns: "gold" gives the sheet "assets.Bases.gold-sheet"
        // with the frame "base_gold". Both patterns therefore need their own placeholder, or all
        // sheets of the family would share a name.
        sheets.push_back({fmt::format(fmt::runtime(module), word), {fmt::format(fmt::runtime(frame), word)}});
    }
    return sheets;
}

// Gives the full list of frames for each sheet that it names. The list is compared for equality,
// so a frame that the art has gained must be added here too, not only one that code has begun to
// use. The sheets with a number in their module name are kept apart, in numberedSheets().
const std::vector<SheetContract>& catalogue() {
    // Built once, on the first call, and then shared by reference. The lambda is there because the
    // list needs a second step, the families, before it can become constant; it is called on the
    // spot by the parentheses at its end.
    static const std::vector<SheetContract> sheets = [] {
        // The helpers nest from the inside out: each("bt_{}mold", shapes) gives 7 stems, and
        // buttonFrames() makes 14 frames of them, the resting ones first, such as
        // "bt_flowermold_notpressed", then the pressed ones. Every word in a list must be spelled
        // as in the art, including odd forms such as "mapplesyrup", since names are matched letter
        // by letter.
        std::vector<SheetContract> all = {
            {"assets.ScreenGame.Mixing-sheet",
             Names{"bowlbottom", "bowltop", "mix1", "mix2", "mix3", "mix4", "mixture_base2", "particle_star",
                   "tutorialhand_normal", "tutorialhand_touch", "utensil_whisker", "utensil_whiskertutorial"} +
                 each("ingredient_{}", {"bakingpowder", "butter", "butterparticle", "cream", "creamparticle",
                                        "eggcrackleft", "eggcrackright", "eggnormal", "flour", "milk", "milkparticle",
                                        "salt", "saltparticle", "sugar", "sugarparticle"}) +
                 each("mix0_{}", {"butter", "cream", "egg", "milk", "salt", "sugar"})},
            {"assets.ScreenGame.Ingredients-sheet",
             Names{"header_bg"} +
                 each("mixingredient_{}",
                      {"almond",    "apple",        "banana",    "blueberry", "butter",    "caramel",   "carrot",
                       "cherry",    "chocolate",    "cinnamon",  "coconut",   "corn",      "grape",     "hazelnut",
                       "honey",     "kiwi",         "lavender",  "lemon",     "lime",      "macadamia", "mulberry",
                       "orange",    "passionfruit", "pear",      "pecannut",  "pineapple", "pistachio", "pumpkin",
                       "raspberry", "strawberry",   "tangerine", "vanilla",   "walnut",    "yogurt"})},
            {"assets.ScreenGame.Mixer-sheet",
             {"machine_cable", "machine_plug", "machine_wallsocketbottom", "machine_wallsockettop", "standmixer_bowl"}},
            {"assets.ScreenGame.DoughRaw-sheet", Names{"machine_turnon", "mold_dough"} + each("mold_{}dough", shapes)},

            {"assets.ScreenGame.MoldSelect-sheet",
             buttonFrames(each("bt_{}mold", shapes)) + Names{"icon_mold0", "icon_pattern1", "icon_pattern2",
                                                             "icon_pattern3", "icon_pattern4", "icon_pattern5"}},
            {"assets.ScreenGame.MoldsSquare-sheet",
             Names{"mold_bottom1", "mold_button1", "mold_button2", "mold_button3", "mold_cover3", "mold_flower",
                   "mold_square", "mold_star"} +
                 each("mold_{}_cover1", {"kFlower", "kSquare", "kStar"}) +
                 each("mold_{}_cover2", {"kFlower", "kSquare", "kStar"})},
            {"assets.ScreenGame.MoldsRound-sheet", Names{"mold_bottom2", "mold_button1", "mold_button2", "mold_button3",
                                                         "mold_cover3", "mold_heart", "mold_hexagon", "mold_round"} +
                                                       each("mold_{}_cover1", {"kHeart", "kHexagon", "kRound"}) +
                                                       each("mold_{}_cover2", {"kHeart", "kHexagon", "kRound"})},
            {"assets.ScreenGame.MoldsRectangle-sheet",
             {"mold_bottom3", "mold_button1", "mold_button2", "mold_button3", "mold_cover3", "mold_kRectangle_cover1",
              "mold_kRectangle_cover2", "mold_rectangle"}},
            {"assets.ScreenGame.DoughBaked-sheet", each("waffle_{}", shapes)},
            {"assets.ScreenGame.Molds-sheet",
             Names{"dough_liquid", "mold_bottom1", "mold_bottom2", "mold_bottom3"} + each("mold_{}", shapes) +
                 each("mold_{}_cover", {"kFlower", "kHeart", "kHexagon", "kRectangle", "kRound", "kSquare", "kStar"})},

            {"assets.ScreenGame.ChooseBase-sheet",
             buttonFrames(each("bt_base{}", {"default", "gold", "green", "pink", "red"}) +
                          each("bt_layer{}", {"one", "two", "three"}) + Names{"tab_base", "tab_layers"})},
            {"assets.ScreenGame.Covers-sheet",
             each("cobertura1_{}", shapes) + each("cobertura1_shine_{}", shapes) + each("cobertura2_{}", shapes) +
                 each("cobertura2_shine_{}", shapes) +
                 each("cobertura{}", {"Icecream", "apple", "banana", "blueberry", "butter", "cinnamon", "coconut",
                                      "cream", "lemonzest", "mulberry", "strawberry", "sugar"})},
            {"assets.ScreenGame.Frosting-sheet",
             Names{"arrowleft", "arrowright", "frostingbag_notpressed", "frostingbag_pressed", "icon_frosting1",
                   "icon_frosting2", "spray1", "spray2", "zigzag_arrow"} +
                 each("mold_{}_bottom", {"flower", "heart", "hexagon", "retangle", "round", "square", "star"}) +
                 each("mold_{}_bottomshine", {"flower", "heart", "hexagon", "retangle", "round", "square", "star"}) +
                 each("mold_{}_cover", {"flower", "heart", "hexagon", "retangle", "round", "square", "star"})},
            {"assets.ScreenGame.Frost-sheet", {"cream1", "cream2"}},
            {"assets.ScreenGame.Filling-sheet", {"spatula", "spatula_filling"}},

            {"assets.ScreenGame.Decorate-sheet",
             each("deco_{}",
                  {"bear1",      "bear2",      "bear3",      "bear4",      "heart1",     "heart2",     "heart3",
                   "heart4",     "heart5",     "jelly1",     "jelly2",     "jelly3",     "jelly4",     "orange",
                   "sprinkles1", "sprinkles2", "sprinkles3", "sprinkles4", "sprinkles5", "sprinkles6", "sprinkles7",
                   "sprinkles8", "star1",      "star2",      "star3",      "star4",      "star5"}) +
                 Names{"decoration_chocolate1", "text_beautiful", "text_delicious", "text_yummy"} +
                 each("letter_{}", {"blue", "green", "purple", "red", "yellow"}) +
                 buttonFrames({"tab_decor", "tab_letters", "tab_toppers"}) +
                 each("topper_{}", {"bear", "candle1", "candle2", "candle3", "candle4", "cherry", "flag1", "flag2",
                                    "flag3", "flag4", "mint"})},
            {"assets.ScreenGame.DecorateStep-sheet",
             Names{"holder_decoration", "text_beautiful", "text_delicious", "text_yummy"} +
                 buttonFrames({"tab_decor", "tab_letters", "tab_toppers"})},
            {"assets.ScreenGame.EatSlice-sheet", {"bite1", "bite2", "particle_eat"}},

            {"assets.Background.Background-sheet", {"bg"}},
            {"assets.General.General-sheet",
             Names{"arrowleft", "arrowright", "bear1", "bear2", "bear3", "header_bg", "locker", "lockfacebook",
                   "penguin_balloon"} +
                 buttonFrames({"bt_back", "bt_cookbook", "bt_cookbooksmall", "bt_forward", "bt_home", "bt_photo",
                               "bt_reset", "bt_style1"})},

            {"assets.ScreenCredits.Credits-sheet", {"logo_quarbo"}},
            {"assets.ScreenGame.Cupcake-sheet", {"dough_baked", "mold0", "mold1", "plate"}},
            {"assets.ScreenGame.CutStep-sheet",
             each("cake_{}dash", shapes) + Names{"knife_notpressed", "knife_pressed"}},
            {"assets.ScreenGame.DecorateBgIcons-sheet",
             each("icon_bg{}", {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22"})},

            {"assets.ScreenGame.Game-sheet",
             buttonFrames(
                 each("bt_ingredient{}",
                      {"almond",        "almondbutter", "apple",        "banana",    "blueberry",    "blueberryjam",
                       "butter",        "caramel",      "caramelsyrup", "carrot",    "cherry",       "cherryjam",
                       "chocolate",     "chocsyrup",    "cinnamon",     "coconut",   "corn",         "cream",
                       "strawberryjam", "grape",        "hazelnut",     "nutella",   "honey",        "kiwi",
                       "lime",          "lemoncurd",    "lemonzest",    "macadamia", "mapplesyrup",  "mulberry",
                       "orange",        "orangejam",    "passionfruit", "pineapple", "peanutbutter", "pear",
                       "pecannut",      "pistachio",    "pumpkin",      "raspberry", "raspberryjam", "strawberry",
                       "sugar",         "tangerine",    "vanilla",      "walnut",    "yogurt",       "chococream",
                       "dolcedilatte",  "icecream",     "redvelvet"}) +
                 Names{"item_bg"})},

            {"assets.ScreenGame.NewRecipe-sheet",
             {"bt_share_notpressed", "bt_share_pressed", "cookbook_spinlight", "holder_flavorname"}},
            {"assets.ScreenGame.Oven-sheet",
             {"glove_notpressed", "glove_pressed", "oven_bg", "oven_door", "oven_heat", "oven_off", "oven_on"}},
            {"assets.ScreenGame.Photo-sheet",
             buttonFrames({"bt_save", "bt_send", "bt_sharephoto"}) + Names{"photoframe", "photowatermark"}},
            {"assets.ScreenGame.Syringe-sheet", {"syringe_bot", "syringe_fill", "syringe_top", "target"}},
            {"assets.ScreenGame.Waffle-sheet", each("waffle_{}", shapes)},
            {"assets.ScreenGame.Toppings-sheet",
             each("decoration_{}", {"candy", "chocolate1", "chocolate2", "moonlace", "pinkchantilly", "pinkflower",
                                    "starlace", "strawberry", "whiteflower", "yellowchantilly"}) +
                 each("decorationicon_{}", {"moonlace", "starlace"}) +
                 each("letter_{}", {"blue", "green", "purple", "red", "yellow"}) +
                 each("topper_{}", {"bear", "bluecandle", "couple", "flagblue", "flaggreen", "flagred", "flagyellow",
                                    "greencandle", "kart", "panda", "pinkcandle", "redcandle", "yellowcandle"})},

            {"assets.ScreenHome.Home-sheet",
             buttonFrames({"bt_cookbookbig", "bt_decorate", "bt_like", "bt_make", "bt_moregames", "bt_settings"}) +
                 Names{"holder_nextingredient", "title"}},
            {"assets.ScreenSettings.Settings-sheet", buttonFrames({"bt_checkboxoff", "bt_checkboxon", "bt_restore"})},
            {"assets.ScreenTutorial.Tutorial-sheet", {"tutorial1", "tutorial2"}},
            {"assets.Tiles.Menus-sheet", {"background_menus"}},
            {"assets.Tiles.Tiles-sheet",
             Names{"background_ingamefloor", "background_ingamewall", "standmixer_balcony", "standmixer_bg"} +
                 each("box_border_{}", {"bot", "left", "right", "top"}) +
                 each("box_corner_{}", {"botleft", "botright", "topleft", "topright"}) +
                 each("boxbook_border_{}", {"bottom", "left", "right", "top"}) +
                 each("boxbook_corner_{}", {"botleft", "botright", "topleft", "topright"})},

            {"qbkitlibrary.QBAssets.QBContentFeedback.QBContentFeedback-sheet",
             Names{"box_rating", "ratingstar_off", "ratingstar_on"} +
                 buttonFrames({"bt_quarbolong", "bt_quarboshort"})},
            {"qbkitlibrary.QBAssets.QBContentLoading.QBContentLoading-sheet",
             {"loading1", "loading2", "loading3", "loading4"}},
            {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGate-sheet",
             Names{"calculatorback", "holder_result", "vovivuvor_logo"} +
                 buttonFrames({"bt_closesimple", "bt_number"})},
            {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGateTiles-sheet",
             {"box_quarbo_left", "box_quarbo_top", "box_quarbo_topleft", "boxheaderbig_center", "boxheaderbig_left"}},
            {"qbkitlibrary.QBAssets.QBContentRating.QBContentRatingTiles-sheet",
             {"box_quarbosimple_center", "box_quarbosimple_left"}},
            {"qbkitlibrary.QBAssets.QBContentYearPicker.QBContentYearPicker-sheet",
             Names{"vovivuvor_logo", "wheel_base", "wheel_top"} + buttonFrames({"bt_miniarrow", "bt_quarbolong"})},
            {"qbkitlibrary.QBAssets.QBContentYearPicker.QBContentYearPickerTiles-sheet",
             {"box_quarbo_left", "box_quarbo_top", "box_quarbo_topleft", "boxheaderbig_center", "boxheaderbig_left"}},
        };
        // Adds 5 sheets for the bases and 7 for the cake shapes. In the second frame pattern the 2
        // is a fixed part of the name and not a number to fill in: "heart" gives
        // "icing_heart2_overlay".
        for (const auto& family :
             {sheetEach("assets.Bases.{}-sheet", "base_{}", {"default", "gold", "green", "pink", "red"}),
              sheetEach("assets.CakeShapes.{}-sheet", "icing_{}2_overlay", shapes)}) {
            // The families go to the end of the list; the order of the sheets has no effect on the
            // test, which looks at each sheet by itself.
            all.insert(all.end(), family.begin(), family.end());
        }
        return all;
    }();
    // The reference stays valid until the program ends, so callers may loop over it without a
    // copy.
    return sheets;
}

/// Frames of one sheet that show at one size before trimming, so that layers drawn at one point line up.
struct BoxContract {
    // One module may stand in several entries, one for each size that its frames come in.
    std::string module;
    // Only the frames that are checked, not all that the sheet holds.
    Names frames;
    // Width and height with the transparent margin that trimming cut away, as seen through the
    // module name without a scale suffix.
    Size size;
};

// Gives the sizes that frames must keep. Frames that take each other's place or lie on top of each
// other stand in one entry, such as "bowlbottom" and "bowltop" at 277 by 318: when both are drawn
// around one point, equal sizes keep them in register. If the art of one changes its size, the
// others in the entry have to follow.
const std::vector<BoxContract>& boxes() {
    // This table is a selection, unlike the catalogue: a frame that is not named here has no check
    // on its size. Names that occur in two sheets need an entry for each, as with the tabs and the
    // three texts of Decorate-sheet and DecorateStep-sheet, which have the same sizes in both.
    static const std::vector<BoxContract> sizes = {
        {"assets.ScreenGame.Mixing-sheet", {"bowlbottom", "bowltop"}, {277, 318}},
        {"assets.ScreenGame.Mixing-sheet",
         Names{"mix1", "mix2", "mix3", "mix4", "mixture_base2"} +
             each("mix0_{}", {"butter", "cream", "egg", "milk", "salt", "sugar"}),
         {230, 230}},
        {"assets.ScreenGame.Mixing-sheet", {"ingredient_eggcrackleft", "ingredient_eggcrackright"}, {84, 72}},
        {"assets.ScreenGame.Mixing-sheet", {"tutorialhand_normal", "tutorialhand_touch"}, {75, 86}},
        {"assets.ScreenGame.Ingredients-sheet", {"mixingredient_blueberry", "mixingredient_vanilla"}, {145, 148}},
        {"assets.ScreenGame.Mixer-sheet", {"machine_cable"}, {50, 224}},
        {"assets.ScreenGame.Mixer-sheet", {"machine_plug"}, {46, 94}},
        {"assets.ScreenGame.Mixer-sheet", {"machine_wallsocketbottom"}, {72, 86}},
        {"assets.ScreenGame.Mixer-sheet", {"machine_wallsockettop"}, {72, 44}},
        {"assets.ScreenGame.Mixer-sheet", {"standmixer_bowl"}, {296, 290}},
        {"assets.ScreenGame.DoughRaw-sheet", {"machine_turnon"}, {64, 136}},
        {"assets.ScreenGame.DoughRaw-sheet", Names{"mold_dough"} + each("mold_{}dough", shapes), {263, 111}},

        {"assets.ScreenGame.MoldSelect-sheet", buttonFrames(each("bt_{}mold", shapes)), {58, 45}},
        {"assets.ScreenGame.MoldSelect-sheet", {"icon_mold0", "icon_pattern1", "icon_pattern5"}, {59, 46}},
        {"assets.ScreenGame.MoldsSquare-sheet", {"mold_flower", "mold_square", "mold_star"}, {263, 111}},
        {"assets.ScreenGame.MoldsSquare-sheet", {"mold_bottom1"}, {294, 221}},
        {"assets.ScreenGame.MoldsSquare-sheet",
         each("mold_{}_cover1", {"kFlower", "kSquare", "kStar"}) +
             each("mold_{}_cover2", {"kFlower", "kSquare", "kStar"}),
         {256, 303}},
        {"assets.ScreenGame.MoldsSquare-sheet", {"mold_cover3"}, {294, 303}},
        {"assets.ScreenGame.MoldsSquare-sheet", {"mold_button1", "mold_button2", "mold_button3"}, {70, 48}},
        {"assets.ScreenGame.MoldsRound-sheet", {"mold_heart", "mold_hexagon", "mold_round"}, {263, 111}},
        {"assets.ScreenGame.MoldsRound-sheet", {"mold_bottom2"}, {294, 221}},
        {"assets.ScreenGame.MoldsRound-sheet", {"mold_kRound_cover1", "mold_kHeart_cover2"}, {256, 303}},
        {"assets.ScreenGame.MoldsRound-sheet", {"mold_cover3"}, {294, 303}},
        {"assets.ScreenGame.MoldsRectangle-sheet", {"mold_rectangle"}, {263, 111}},
        {"assets.ScreenGame.MoldsRectangle-sheet", {"mold_bottom3"}, {294, 221}},
        {"assets.ScreenGame.MoldsRectangle-sheet", {"mold_kRectangle_cover1", "mold_kRectangle_cover2"}, {256, 303}},
        {"assets.ScreenGame.MoldsRectangle-sheet", {"mold_cover3"}, {294, 303}},
        {"assets.ScreenGame.DoughBaked-sheet", each("waffle_{}", shapes), {263, 111}},
        {"assets.ScreenGame.Molds-sheet", {"dough_liquid"}, {246, 204}},
        {"assets.ScreenGame.Molds-sheet", each("mold_{}", shapes), {263, 111}},
        {"assets.ScreenGame.Molds-sheet", {"mold_kStar_cover", "mold_kRectangle_cover"}, {256, 303}},

        {"assets.ScreenGame.ChooseBase-sheet",
         buttonFrames(each("bt_base{}", {"default", "gold", "green", "pink", "red"}) +
                      each("bt_layer{}", {"one", "two", "three"})),
         {58, 58}},
        {"assets.ScreenGame.ChooseBase-sheet", buttonFrames({"tab_base", "tab_layers"}), {82, 53}},
        {"assets.Bases.gold-sheet", {"base_gold"}, {303, 131}},
        {"assets.ScreenGame.Covers-sheet",
         each("cobertura1_{}", shapes) + each("cobertura2_shine_{}", shapes) +
             Names{"coberturaIcecream", "coberturabanana", "coberturasugar"},
         {288, 174}},
        {"assets.ScreenGame.Frosting-sheet", {"spray1"}, {56, 146}},
        {"assets.ScreenGame.Frosting-sheet", {"spray2"}, {125, 132}},
        {"assets.ScreenGame.Frosting-sheet", {"mold_retangle_bottom", "mold_star_bottomshine"}, {263, 111}},
        {"assets.ScreenGame.Frosting-sheet", {"mold_heart_cover", "mold_retangle_cover"}, {256, 303}},
        {"assets.ScreenGame.Frost-sheet", {"cream1", "cream2"}, {136, 107}},
        {"assets.ScreenGame.Filling-sheet", {"spatula", "spatula_filling"}, {136, 86}},

        {"assets.ScreenGame.Decorate-sheet", each("deco_jelly{}", {"1", "2", "3", "4"}), {19, 19}},
        {"assets.ScreenGame.Decorate-sheet", {"deco_sprinkles3"}, {39, 27}},
        {"assets.ScreenGame.Decorate-sheet", each("letter_{}", {"blue", "green", "purple", "red", "yellow"}), {36, 55}},
        {"assets.ScreenGame.Decorate-sheet", each("topper_candle{}", {"1", "2", "3", "4"}), {17, 70}},
        {"assets.ScreenGame.Decorate-sheet", each("topper_flag{}", {"1", "2", "3", "4"}), {38, 51}},
        {"assets.ScreenGame.Decorate-sheet", {"topper_bear"}, {61, 91}},
        {"assets.ScreenGame.Decorate-sheet", buttonFrames({"tab_decor", "tab_letters", "tab_toppers"}), {82, 53}},
        {"assets.ScreenGame.DecorateStep-sheet", buttonFrames({"tab_decor", "tab_letters", "tab_toppers"}), {82, 53}},
        {"assets.ScreenGame.DecorateStep-sheet", {"holder_decoration"}, {59, 59}},
        {"assets.ScreenGame.DecorateStep-sheet", {"text_beautiful"}, {300, 70}},
        {"assets.ScreenGame.DecorateStep-sheet", {"text_delicious"}, {307, 84}},
        {"assets.ScreenGame.DecorateStep-sheet", {"text_yummy"}, {269, 76}},
        {"assets.ScreenGame.Decorate-sheet", {"text_beautiful"}, {300, 70}},
        {"assets.ScreenGame.Decorate-sheet", {"text_delicious"}, {307, 84}},
        {"assets.ScreenGame.Decorate-sheet", {"text_yummy"}, {269, 76}},
        {"assets.ScreenGame.EatSlice-sheet", {"bite1"}, {60, 59}},
        {"assets.ScreenGame.EatSlice-sheet", {"bite2"}, {80, 80}},
        {"assets.ScreenGame.EatSlice-sheet", {"particle_eat"}, {15, 15}},

        {"assets.Background.Background-sheet", {"bg"}, {64, 64}},
        {"assets.General.General-sheet", {"arrowleft", "arrowright"}, {21, 130}},
        {"assets.General.General-sheet", {"bear1"}, {189, 214}},
        {"assets.General.General-sheet", {"bear2"}, {181, 214}},
        {"assets.General.General-sheet", {"bear3"}, {219, 214}},
        {"assets.General.General-sheet", buttonFrames({"bt_back", "bt_forward"}), {60, 54}},
        {"assets.General.General-sheet", buttonFrames({"bt_cookbook"}), {51, 51}},
        {"assets.General.General-sheet", buttonFrames({"bt_cookbooksmall", "bt_home", "bt_reset"}), {50, 50}},
        {"assets.General.General-sheet", buttonFrames({"bt_photo"}), {87, 66}},
        {"assets.General.General-sheet", buttonFrames({"bt_style1"}), {75, 47}},
        {"assets.General.General-sheet", {"header_bg"}, {215, 38}},
        {"assets.General.General-sheet", {"locker"}, {25, 29}},
        {"assets.General.General-sheet", {"lockfacebook"}, {29, 34}},
        {"assets.General.General-sheet", {"penguin_balloon"}, {170, 127}},

        {"assets.ScreenCredits.Credits-sheet", {"logo_quarbo"}, {228, 78}},
        {"assets.ScreenGame.Cupcake-sheet", {"dough_baked", "mold0", "mold1", "plate"}, {246, 204}},
        {"assets.ScreenGame.CutStep-sheet", each("cake_{}dash", shapes), {247, 156}},
        {"assets.ScreenGame.CutStep-sheet", {"knife_notpressed"}, {135, 236}},
        {"assets.ScreenGame.CutStep-sheet", {"knife_pressed"}, {135, 207}},
        {"assets.ScreenGame.DecorateBgIcons-sheet", {"icon_bg1", "icon_bg10", "icon_bg22"}, {44, 44}},

        {"assets.ScreenGame.NewRecipe-sheet", buttonFrames({"bt_share"}), {75, 74}},
        {"assets.ScreenGame.NewRecipe-sheet", {"cookbook_spinlight"}, {183, 183}},
        {"assets.ScreenGame.NewRecipe-sheet", {"holder_flavorname"}, {258, 38}},
        {"assets.ScreenGame.Oven-sheet", {"glove_notpressed", "glove_pressed"}, {111, 154}},
        {"assets.ScreenGame.Oven-sheet", {"oven_bg", "oven_heat", "oven_off", "oven_on"}, {306, 331}},
        {"assets.ScreenGame.Oven-sheet", {"oven_door"}, {264, 181}},
        {"assets.ScreenGame.Photo-sheet", buttonFrames({"bt_save", "bt_send", "bt_sharephoto"}), {76, 60}},
        {"assets.ScreenGame.Photo-sheet", {"photoframe"}, {175, 255}},
        {"assets.ScreenGame.Photo-sheet", {"photowatermark"}, {62, 50}},
        {"assets.ScreenGame.Syringe-sheet", {"syringe_bot", "syringe_top"}, {100, 308}},
        {"assets.ScreenGame.Syringe-sheet", {"syringe_fill"}, {52, 98}},
        {"assets.ScreenGame.Syringe-sheet", {"target"}, {246, 204}},
        {"assets.ScreenGame.Waffle-sheet", each("waffle_{}", shapes), {287, 174}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_candy"}, {23, 22}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_chocolate1"}, {26, 22}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_chocolate2"}, {25, 25}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_moonlace"}, {114, 56}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_pinkchantilly", "decoration_yellowchantilly"}, {27, 20}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_pinkflower", "decoration_whiteflower"}, {48, 47}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_starlace"}, {126, 57}},
        {"assets.ScreenGame.Toppings-sheet", {"decoration_strawberry"}, {23, 24}},
        {"assets.ScreenGame.Toppings-sheet", {"decorationicon_moonlace", "decorationicon_starlace"}, {50, 55}},
        {"assets.ScreenGame.Toppings-sheet", each("letter_{}", {"blue", "green", "purple", "red", "yellow"}), {32, 48}},
        {"assets.ScreenGame.Toppings-sheet", {"topper_bear"}, {61, 91}},
        {"assets.ScreenGame.Toppings-sheet",
         each("topper_{}candle", {"blue", "green", "pink", "red", "yellow"}),
         {11, 41}},
        {"assets.ScreenGame.Toppings-sheet", {"topper_couple"}, {63, 74}},
        {"assets.ScreenGame.Toppings-sheet", each("topper_flag{}", {"blue", "green", "red", "yellow"}), {30, 38}},
        {"assets.ScreenGame.Toppings-sheet", {"topper_kart"}, {103, 52}},
        {"assets.ScreenGame.Toppings-sheet", {"topper_panda"}, {66, 74}},

        {"assets.ScreenHome.Home-sheet", buttonFrames({"bt_cookbookbig"}), {114, 128}},
        {"assets.ScreenHome.Home-sheet", buttonFrames({"bt_decorate"}), {86, 48}},
        {"assets.ScreenHome.Home-sheet", buttonFrames({"bt_like"}), {42, 42}},
        {"assets.ScreenHome.Home-sheet", buttonFrames({"bt_make"}), {200, 250}},
        {"assets.ScreenHome.Home-sheet", buttonFrames({"bt_moregames"}), {104, 62}},
        {"assets.ScreenHome.Home-sheet", buttonFrames({"bt_settings"}), {50, 50}},
        {"assets.ScreenHome.Home-sheet", {"holder_nextingredient"}, {200, 58}},
        {"assets.ScreenHome.Home-sheet", {"title"}, {204, 168}},
        {"assets.ScreenSettings.Settings-sheet", buttonFrames({"bt_checkboxoff", "bt_checkboxon"}), {51, 50}},
        {"assets.ScreenSettings.Settings-sheet", buttonFrames({"bt_restore"}), {141, 47}},
        {"assets.ScreenTutorial.Tutorial-sheet", {"tutorial1", "tutorial2"}, {265, 242}},
        {"assets.Tiles.Tiles-sheet", {"background_ingamefloor"}, {32, 32}},
        {"assets.Tiles.Tiles-sheet", {"background_ingamewall"}, {30, 156}},
        {"assets.Tiles.Menus-sheet", {"background_menus"}, {64, 64}},
        {"assets.Tiles.Tiles-sheet", {"box_border_bot", "box_border_top"}, {30, 32}},
        {"assets.Tiles.Tiles-sheet", {"box_border_left", "box_border_right"}, {32, 30}},
        {"assets.Tiles.Tiles-sheet", each("box_corner_{}", {"botleft", "botright", "topleft", "topright"}), {32, 32}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_border_bottom"}, {32, 82}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_border_left"}, {56, 50}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_border_right"}, {34, 50}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_border_top"}, {32, 60}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_corner_botleft"}, {56, 82}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_corner_botright"}, {34, 82}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_corner_topleft"}, {56, 60}},
        {"assets.Tiles.Tiles-sheet", {"boxbook_corner_topright"}, {34, 60}},
        {"assets.Tiles.Tiles-sheet", {"standmixer_balcony"}, {2, 96}},
        {"assets.Tiles.Tiles-sheet", {"standmixer_bg"}, {2, 568}},

        {"qbkitlibrary.QBAssets.QBContentFeedback.QBContentFeedback-sheet", {"box_rating"}, {314, 184}},
        {"qbkitlibrary.QBAssets.QBContentFeedback.QBContentFeedback-sheet", buttonFrames({"bt_quarbolong"}), {110, 38}},
        {"qbkitlibrary.QBAssets.QBContentFeedback.QBContentFeedback-sheet", buttonFrames({"bt_quarboshort"}), {86, 38}},
        {"qbkitlibrary.QBAssets.QBContentFeedback.QBContentFeedback-sheet",
         {"ratingstar_off", "ratingstar_on"},
         {40, 40}},
        {"qbkitlibrary.QBAssets.QBContentLoading.QBContentLoading-sheet",
         {"loading1", "loading2", "loading3", "loading4"},
         {86, 26}},
        {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGate-sheet",
         buttonFrames({"bt_closesimple"}),
         {36, 38}},
        {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGate-sheet",
         buttonFrames({"bt_number"}),
         {38, 38}},
        {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGate-sheet", {"calculatorback"}, {16, 20}},
        {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGate-sheet", {"holder_result"}, {46, 32}},
        {"qbkitlibrary.QBAssets.QBContentParentalGate.QBContentParentalGate-sheet", {"vovivuvor_logo"}, {58, 56}},
        {"qbkitlibrary.QBAssets.QBContentRating.QBContentRatingTiles-sheet", {"box_quarbosimple_center"}, {44, 114}},
        {"qbkitlibrary.QBAssets.QBContentRating.QBContentRatingTiles-sheet", {"box_quarbosimple_left"}, {46, 114}},
        {"qbkitlibrary.QBAssets.QBContentYearPicker.QBContentYearPicker-sheet",
         buttonFrames({"bt_miniarrow"}),
         {26, 24}},
        {"qbkitlibrary.QBAssets.QBContentYearPicker.QBContentYearPicker-sheet",
         buttonFrames({"bt_quarbolong"}),
         {110, 38}},
        {"qbkitlibrary.QBAssets.QBContentYearPicker.QBContentYearPicker-sheet", {"vovivuvor_logo"}, {58, 56}},
        {"qbkitlibrary.QBAssets.QBContentYearPicker.QBContentYearPicker-sheet", {"wheel_base", "wheel_top"}, {98, 120}},
    };
    // As with the catalogue, the table is built once and handed out by reference.
    return sizes;
}

/// The one-frame sheets "Pattern1" to "Pattern5" and "bg1" to "bg22", by module, with the name of their frame.
std::map<std::string, std::string> numberedSheets() {
    // The module is the key and its only frame the value, 27 pairs in all. The map sorts its keys
    // as text, so "bg10" comes before "bg2"; the tests do not depend on that order.
    std::map<std::string, std::string> frameOfSheet;
    for (int number = 1; number <= 5; ++number) {
        // The module has a capital P and the frame a small one: "assets.ScreenGame.Pattern3-sheet"
        // holds "pattern3". Names are matched exactly, so the two spellings must not be made alike
        // on one side only.
        frameOfSheet[fmt::format("assets.ScreenGame.Pattern{}-sheet", number)] = fmt::format("pattern{}", number);
    }
    for (int number = 1; number <= 22; ++number) {
        // Here module and frame use the same spelling, so number 7 gives
        // "assets.ScreenGame.bg7-sheet" with the frame "bg7".
        frameOfSheet[fmt::format("assets.ScreenGame.bg{}-sheet", number)] = fmt::format("bg{}", number);
    }
    return frameOfSheet;
}

// Turns the index of a sheet, which leads from name to number, into a list of names ordered by
// number.
Names framesOf(const SheetData& data) {
    // The list starts with as many empty names as there are entries. If two frames had the same
    // number, one place would stay empty and the comparison in the tests would fail.
    Names names(data.frameIndex.size());
    // Number 1 goes to place 0. A number beyond the count of frames, or a 0, which turns into a
    // huge index, makes at() throw instead of writing outside the list.
    for (const auto& [name, number] : data.frameIndex) names.at(static_cast<std::size_t>(number - 1)) = name;
    return names;
}

using SheetCatalogueTest = GameTest;

// Compares the sheets with the catalogue at each scale. As framesOf() keeps the order of the
// numbers and the expected names are sorted, equality proves three things together: no frame is
// missing, none is extra, and the numbers follow the sorted names. All three scales must therefore
// give a frame the same number.
TEST_F(SheetCatalogueTest, EverySheetHoldsTheFramesThatCodeAndArtAgreeOn) {
    for (const auto& [module, frames] : catalogue()) {
        SCOPED_TRACE(module);
        Names expected = frames;
        // Strings sort by their bytes, so digits come before capitals, capitals before the
        // underscore, and the underscore before small letters.
        std::ranges::sort(expected);
        // The empty suffix stands for the sheet at its base scale.
        for (const char* scale : {"", "-ipad", "-ipadhd"}) {
            const auto data = scaledImageSheet(module + scale);
            // An assertion and not an expectation, because the next line reads through the
            // pointer-like result. A sheet that cannot be loaded thus ends the whole test, and the
            // sheets after it are not looked at.
            ASSERT_TRUE(data) << scale;
            EXPECT_EQ(framesOf(*data), expected) << scale;
        }
    }
    // These sheets are loaded at the base scale only. With one frame to each there is nothing to
    // sort.
    for (const auto& [module, frame] : numberedSheets()) {
        const auto data = scaledImageSheet(module);
        ASSERT_TRUE(data) << module;
        // The comparison with a list of one name also fails if a second frame turns up in the
        // sheet.
        EXPECT_EQ(framesOf(*data), Names{frame}) << module;
    }
}

TEST_F(SheetCatalogueTest, FramesDrawnAtOnePointShareTheirUntrimmedSize) {
    // The size is asked for by frame name and not by number, so this test does not depend on the
    // order of the frames.
    for (const auto& [module, frames, size] : boxes()) {
        for (const std::string& frame : frames) {
            // The module and the frame are printed with a failure, since two sizes alone would not
            // tell which entry of the long table is wrong.
            EXPECT_EQ(imageFromImageSheetSize(module, frame), size) << module << " " << frame;
        }
    }
    for (const auto& [module, frame] : numberedSheets()) {
        // The list of frames counts from 0, unlike the frame numbers, so this is the frame with
        // number 1.
        const SheetFrame& only = SheetInfo(module)->frames.at(0);
        // The name of the frame tells the two families apart; it is the lower-case spelling from
        // numberedSheets(), not that of the module.
        if (frame.starts_with("pattern")) {
            // The same size as "dough_liquid", "target" and the Cupcake frames in boxes(), so a
            // pattern drawn at the same point covers the same area. The parentheses keep the macro
            // from taking the comma between the braces as the start of another argument.
            EXPECT_EQ(only.fullSize(), (Size{246, 204})) << module;
        } else {
            EXPECT_EQ(only.fullSize(), (Size{128, 128})) << module;
            // The source rectangle tells where a trimmed picture lies within its full size. These
            // pictures have none, so they fill their 128 by 128 without a margin cut away.
            EXPECT_FALSE(only.source) << module;
        }
    }
}

// Shows by examples that a lookup takes a name letter for letter, and that the helpers which
// collect several frames return the same numbers as a single lookup does.
TEST_F(SheetCatalogueTest, NamesAreExactAndNumbersFollowTheirByteOrder) {
    const SheetInfo covers("assets.ScreenGame.Covers-sheet");
    EXPECT_LT(covers->getFrameIndex("coberturaIcecream"), covers->getFrameIndex("coberturaapple"));
    // The name is right but for one letter's case, and still finds nothing; the two lookups after
    // it do the same for a shape inside a name and at its end.
    EXPECT_FALSE(covers->getFrameIndex("coberturaicecream"));
    EXPECT_FALSE(SheetInfo("assets.ScreenGame.MoldsSquare-sheet")->getFrameIndex("mold_kstar_cover1"));
    EXPECT_FALSE(SheetInfo("assets.ScreenGame.Waffle-sheet")->getFrameIndex("waffle_Round"));
    EXPECT_FALSE(SheetInfo("assets.Background.Background-sheet")->getFrameIndex(""));

    // The format is filled with 1 and 2. In byte order 6 frames from "arrowleft" to
    // "icon_frosting2" come first, then 21 whose names begin with "mold_", so "spray1" has number
    // 28 and "spray2" number 29.
    EXPECT_THAT(frameIndexesFromImageSheetByFormat(SheetInfo("assets.ScreenGame.Frosting-sheet"), "spray%d", 1, 2),
                testing::ElementsAre(28, 29));
    // A name given twice yields its number twice, and the result follows the order of the request.
    // A sequence can therefore hold its last picture by repeating the name.
    EXPECT_THAT(
        frameIndexesFromImageSheetByName(SheetInfo("qbkitlibrary.QBAssets.QBContentLoading.QBContentLoading-sheet"),
                                         {"loading1", "loading2", "loading3", "loading4", "loading4"}),
        testing::ElementsAre(1, 2, 3, 4, 4));
    // "bite1" and "bite2" sort before it.
    EXPECT_EQ(SheetInfo("assets.ScreenGame.EatSlice-sheet")->getFrameIndex("particle_eat"), 3);
}

// Writes out the numbers of four sheets in full, as a check that does not rely on sorting. The
// test of the catalogue works out its order with the same byte comparison that the numbers are
// meant to follow; here the order is spelled out by hand. In the Home sheet, for example, "title"
// is number 14, and in the Tiles sheet "standmixer_bg" is number 20. A frame added to one of these
// sheets must be entered at its sorted place.
TEST_F(SheetCatalogueTest, TheScreenSheetsKeepEachFrameAtItsNumber) {
    // Each sheet's frames from number 1 on.
    const std::vector<SheetContract> numbered = {
        {"assets.ScreenHome.Home-sheet",
         {"bt_cookbookbig_notpressed", "bt_cookbookbig_pressed", "bt_decorate_notpressed", "bt_decorate_pressed",
          "bt_like_notpressed", "bt_like_pressed", "bt_make_notpressed", "bt_make_pressed", "bt_moregames_notpressed",
          "bt_moregames_pressed", "bt_settings_notpressed", "bt_settings_pressed", "holder_nextingredient", "title"}},
        {"assets.ScreenSettings.Settings-sheet",
         {"bt_checkboxoff_notpressed", "bt_checkboxoff_pressed", "bt_checkboxon_notpressed", "bt_checkboxon_pressed",
          "bt_restore_notpressed", "bt_restore_pressed"}},
        {"assets.ScreenTutorial.Tutorial-sheet", {"tutorial1", "tutorial2"}},
        {"assets.Tiles.Tiles-sheet",
         {"background_ingamefloor", "background_ingamewall",   "box_border_bot",         "box_border_left",
          "box_border_right",       "box_border_top",          "box_corner_botleft",     "box_corner_botright",
          "box_corner_topleft",     "box_corner_topright",     "boxbook_border_bottom",  "boxbook_border_left",
          "boxbook_border_right",   "boxbook_border_top",      "boxbook_corner_botleft", "boxbook_corner_botright",
          "boxbook_corner_topleft", "boxbook_corner_topright", "standmixer_balcony",     "standmixer_bg"}},
    };
    for (const auto& [module, frames] : numbered) {
        for (const char* scale : {"", "-ipad", "-ipadhd"}) {
            const auto data = scaledImageSheet(module + scale);
            // The lookups below need the sheet, so a missing one stops the test here.
            ASSERT_TRUE(data) << module << scale;
            // Without this a frame added after the last listed one would pass unnoticed, because
            // the loop below asks only for the names it knows.
            EXPECT_EQ(data->frameIndex.size(), frames.size()) << module << scale;
            // The counter starts again at 1 for each sheet and each scale.
            for (int number = 1; const std::string& frame : frames) {
                // The number is raised within the comparison, which is sound because the macro
                // evaluates its arguments once. A frame missing from the sheet gives an empty
                // result, which is unequal to any number.
                EXPECT_EQ(data->getFrameIndex(frame), number++) << module << scale << " " << frame;
            }
        }
    }
}

// Looks for the picture files that are not packed into a sheet. The names are collected without
// scale and extension first and then tried with each suffix, so every picture has to be there
// three times.
TEST_F(SheetCatalogueTest, ThePlainPicturesBesideTheSheetsAreThereAtEachScale) {
    Names pictures = {"General/mask_ingredientselect", "General/syringe_mask", "Fillings/cupcake_frosting",
                      "Fillings/cupcake_frosting_reflex"};
    for (const std::string& shape : shapes) {
        // For "heart" these three lines give "General/mold_heart_mask", "Icings/icing_heart2" and
        // "Fillings/waffle_fillingheart"; the shape stands in a different place in each name.
        pictures.push_back("General/mold_" + shape + "_mask");
        pictures.push_back("Icings/icing_" + shape + "2");
        pictures.push_back("Fillings/waffle_filling" + shape);
    }
    // These names use the ids of the shapes, such as "kHeart", and not the lower-case words above.
    // They are taken from the mold manager, so a new shape there asks for its picture here at
    // once.
    for (const MoldShape shape : MoldManager::getMoldsOrder()) pictures.push_back("Fillings/mold_" + moldId(shape));
    for (const std::string& picture : pictures) {
        for (const char* scale : {"", "-ipad", "-ipadhd"}) {
            // The suffix goes between the name and the extension, as in
            // "General/mold_heart_mask-ipad.png". With 4 single pictures, 21 by shape and 7 by id,
            // 32 pictures are looked for in 96 files.
            EXPECT_TRUE(std::filesystem::exists(options.resourcesFolder + "/" + picture + scale + ".png"))
                << picture << scale;
        }
    }
}

// Finds the centre of the visible part of the switch, measured from the centre of the untrimmed
// picture. Both looks must give the same point, so that changing from off to on does not move the
// switch.
TEST_F(SheetCatalogueTest, TheOvenSwitchLiesOverTheOvenWhereverTheArtIsTrimmed) {
    const SheetInfo oven("assets.ScreenGame.Oven-sheet");
    for (const char* look : {"oven_off", "oven_on"}) {
        // Two steps, each of which can come out empty: the name gives a number, and the number
        // gives the frame. The test reads both without asking, as the catalogue already requires
        // the two names in this sheet.
        const SheetFrame& frame = *oven->frame(*oven->getFrameIndex(look));
        // The full size is the 306 by 331 that boxes() gives for both looks and for the oven
        // behind them.
        const Size canvas = frame.fullSize();
        // The left edge of the visible part plus half its width is its centre, and half the canvas
        // is taken away from that. With a canvas 306 wide, an offset of 71 puts the centre at 153
        // + 71 = 224 from the left.
        EXPECT_EQ(frame.source->x + frame.width / 2 - canvas.width / 2, 71) << look;
        // The subtraction runs the other way here because y in the picture grows downwards, so a
        // positive result means above the centre: 165.5 - 68.5 puts the switch 97 below the top
        // edge.
        EXPECT_EQ(canvas.height / 2 - (frame.source->y + frame.height / 2), 68.5) << look;
    }
}

}  // namespace
}  // namespace mellotop::sheetcatalogue

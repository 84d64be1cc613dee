/*
 * Fills the game's style sheet with its texts, backgrounds, boxes, holders, tables and default
 * looks. The constructor assigns the sections that are built whole and then lets three functions
 * write their entries into the rest. Styles refer to each other by name: a holder names a text
 * style and a box names a border, so renaming one means changing the strings that point to it.
 * Sizes taken from the screen are worked out once, during construction, and do not follow a later
 * change.
 */
#include "game/config/QBStyleConfig.hpp"

#include "game/config/ButtonStyles.hpp"
#include "game/config/Palette.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/core/Screen.hpp"

namespace mellotop {
namespace {

// Each entry gives font, size and colour in that order. The names ending in "Holder", and
// "header", are looked up by the holder, header and level bar styles below.
StyleSection<TextStyle> textStyles() {
    using namespace palette;
    // clang-format off
    return {
        {"homeScreenHolder",     {font, 14, counterRed}},
        {"completeHolder",       {font, 17, counterRed}},
        {"flavourNameHolder",    {font, 20, captionRed}},
        {"recipeNameHolder",     {font, 18, captionRed}},
        {"header",               {font, 19, white}},
        {"settingsTitle",        {font, 14, white}},
        {"settings",             {font, 25, menuBlue}},
        {"colorName",            {font,  8, captionRed}},
        {"ingredientName",       {font,  8, captionRed}},
        {"newIngredientName",    {font, 10, captionRed}},
        {"penguinBalloonHolder", {font, 16, inkBlue}},
        {"assembleFlavorName",   {font,  8, captionRed}},
        {"cookBookRecipe",       {font, 13, inkBlue}},
        {"Facebook",             {font, 17, menuBlue}},
    };
    // clang-format on
}

StyleSection<BackgroundStyle> backgroundStyles() {
    // Wraps the shared shape of a tiled background. An empty height leaves that side unset, as the
    // wall below does.
    const auto tiles = [](const ImageReference& image, double width, std::optional<double> height) {
        return BackgroundStyle{.image = image, .tiled = Tiling{}, .width = width, .height = height};
    };
    const ImageReference floor{sheets::tiles, "background_ingamefloor"};
    const ImageReference wall{sheets::tiles, "background_ingamewall"};
    // Read when the sheet is built, so the screen's size must be known before then.
    const auto [width, height] = screen().size();
    // The in-game floor and wall are three screens wide. The photo's tiles are cut by 36 on each
    // side length: on a screen of 480 by 320 the blue ones measure 444 by 284, and the yellow ones
    // 444 by 44, from 320 / 4 - 36.
    return {
        {"blueTiles", tiles({sheets::menuTiles, "background_menus"}, 1000, height)},
        {"gameFloorTiles", tiles(floor, 3 * width, height)},
        {"gameWallTiles", tiles(wall, 3 * width, {})},
        {"photoBlueTiles", tiles(floor, width - 36, height - 36)},
        {"photoYellowTiles", tiles(wall, width - 36, height / 4 - 36)},
    };
}

/// The border of the eight frames whose names begin with the stem. Its corners are as large as its edges are thick.
BorderStyle borderOf(const std::string& stem, const std::string& bottomName, Inset thickness,
                     decltype(BorderPiece::fit) edgeFit) {
    const auto corner = [&](const std::string& name) {
        return BorderPiece{.image = {sheets::tiles, stem + "_corner_" + name}};
    };
    // Each edge carries all four thicknesses, not only its own, and the fit that decides whether
    // its image is stretched or repeated.
    const auto edge = [&](const std::string& name) {
        return BorderPiece{.image = {sheets::tiles, stem + "_border_" + name},
                           .fit = edgeFit,
                           .insetTop = thickness.top,
                           .insetRight = thickness.right,
                           .insetBottom = thickness.bottom,
                           .insetLeft = thickness.left};
    };
    // The order is fixed by position: top, bottom, left, right, then the corners clockwise from
    // the top left. Only the bottom edge takes its name from the caller, because one sheet of
    // frames says "box_border_bot" and the other "boxbook_border_bottom"; the corners say "bot" in
    // both.
    return {edge("top"),       edge(bottomName),   edge("left"),       edge("right"),
            corner("topleft"), corner("topright"), corner("botright"), corner("botleft")};
}

void addBoxStyles(StyleSheet& sheet) {
    // The plain box scales its edges, while the recipe book's repeat theirs.
    sheet.border["defaultBorder"] = borderOf("box", "bot", {32, 32, 32, 32}, Scaled{});
    sheet.border["cookBookBorder"] = borderOf("boxbook", "bottom", {56, 60, 34, 82}, Tiling{});
    // The border is given by the name it was filed under just above. The inset of 16 is half the
    // border's thickness of 32, so the content box reaches under the frame.
    sheet.box["defaultBox"] = {.color = palette::cream, .inset = {16, 16, 16, 16}, .border = "defaultBorder"};
    sheet.box["cookBookBox"] = {.color = palette::cream, .inset = {44, 56, 24, 78}, .border = "cookBookBorder"};
}

void addPlateStyles(StyleSheet& sheet) {
    // Both names receive the same style, so a change here shows in both headers.
    sheet.header["defaultHeader"] =
        sheet.header["chooseMoldHeader"] = {.image = {sheets::general, "header_bg"}, .text = "header", .yOffset = -1};
    sheet.holder["homeNextIngredient"] = {
        .image = {sheets::home, "holder_nextingredient"}, .text = "homeScreenHolder", .xOffset = -25};
    sheet.holder["complete"] = {.image = {sheets::widgets, "holder_complete"}, .text = "completeHolder", .xOffset = 13};
    sheet.holder["recipeName"] = {
        .image = {sheets::newRecipe, "holder_flavorname"}, .text = "recipeNameHolder", .yOffset = -2};
}

StyleSection<TableViewStyle> tableViewStyles() {
    // Wide enough for a short page to show nothing of its neighbours.
    constexpr double pageGap = 120;
    // Tables not listed here get no entry of their own. The offset of the ingredients table is
    // small because its pages stand side by side in view, unlike those set apart by pageGap.
    return {
        {"RecipesTableView",
         {.orientation = Axis::vertical, .mask = generalResourcesFolder + "mask_recipelist.png", .yOffset = 3}},
        {"BasesTableView", {.xOffset = pageGap}},
        {"MoldsTableView", {.xOffset = pageGap}},
        // A page of the topping picker is a single item, and four show at a time.
        {"ingredientsTableView", {.xOffset = 12}},
    };
}

/// The looks that the library's factories take when no style is named.
void addDefaultStyles(StyleSheet& sheet) {
    // These are filed under the number 1 and not under a name, which is the key for a style that
    // nobody named.
    sheet.scrollView[1] = {.hideBackground = true};
    sheet.pageMarker[1] = {{sheets::widgets, "pagemarker_off"}, {sheets::widgets, "pagemarker_on"}};
    sheet.levelBar[1] = {.text = "completeHolder",
                         .background = {sheets::widgets, "bar_background"},
                         .fill = {sheets::widgets, "bar_fill"},
                         .mask = generalResourcesFolder + "mask_life_bar.png"};
}

}  // namespace

QBStyleConfig::QBStyleConfig()
    : gameTitle{sheets::home, "title"},
      tutorial{{sheets::tutorial, "tutorial1"}, {sheets::tutorial, "tutorial2"}},
      newHighScore{sheets::widgets, "badge_highscore"} {
    // These four sections are assigned whole, which would discard entries already in them. The
    // functions called afterwards write only to other sections, so nothing is lost; an entry added
    // to one of these four has to come after its assignment.
    text = textStyles();
    background = backgroundStyles();
    buttons = buttonStyles();
    tableView = tableViewStyles();
    addBoxStyles(*this);
    addPlateStyles(*this);
    addDefaultStyles(*this);
}

}  // namespace mellotop

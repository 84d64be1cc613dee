/*
 * Names the game's sprite sheets in one place, so that styles and screens refer to a constant and
 * not to a path. Each constant is built at start-up by named(), which puts the resources folder in
 * front of a short stem and "-sheet" behind it. That relies on resourcesFolder from Constants.hpp,
 * whose include has to stay above so that the folder is set before the first sheet is named.
 */
#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/ui/images/ImageReference.hpp"

// The game's sprite sheets. Naming one opens nothing.
namespace mellotop::sheets {

/// A sheet by its folder and stem: "Bases/gold" names "assets/Bases/gold-sheet.png" and its data.
inline SheetReference named(const std::string& stem) {
    // Adds no file ending: "General/General" becomes "assets/General/General-sheet". The stem must
    // therefore carry neither the folder "assets/" nor "-sheet", or they would appear twice.
    return SheetReference::named(resourcesFolder + stem + "-sheet");
}

inline const SheetReference background = named("Background/Background");
inline const SheetReference general = named("General/General");
// Shares the folder of the general sheet but is a sheet of its own, so a frame has to be looked up
// in the right one.
inline const SheetReference widgets = named("General/Widgets");
inline const SheetReference tiles = named("Tiles/Tiles");
inline const SheetReference menuTiles = named("Tiles/Menus");
inline const SheetReference home = named("ScreenHome/Home");
inline const SheetReference settings = named("ScreenSettings/Settings");
inline const SheetReference cookBook = named("ScreenCookBook/CookBook");
inline const SheetReference tutorial = named("ScreenTutorial/Tutorial");

// From here on the sheets lie in "ScreenGame", the kitchen's folder.
inline const SheetReference game = named("ScreenGame/Game");
inline const SheetReference mixing = named("ScreenGame/Mixing");
inline const SheetReference mixer = named("ScreenGame/Mixer");
inline const SheetReference ingredients = named("ScreenGame/Ingredients");
inline const SheetReference molds = named("ScreenGame/Molds");
inline const SheetReference moldSelect = named("ScreenGame/MoldSelect");
inline const SheetReference doughRaw = named("ScreenGame/DoughRaw");
inline const SheetReference doughBaked = named("ScreenGame/DoughBaked");
inline const SheetReference oven = named("ScreenGame/Oven");
inline const SheetReference chooseBase = named("ScreenGame/ChooseBase");
inline const SheetReference waffle = named("ScreenGame/Waffle");
inline const SheetReference covers = named("ScreenGame/Covers");
inline const SheetReference decorate = named("ScreenGame/Decorate");
inline const SheetReference decorateStep = named("ScreenGame/DecorateStep");
inline const SheetReference newRecipe = named("ScreenGame/NewRecipe");
inline const SheetReference eatSlice = named("ScreenGame/EatSlice");
inline const SheetReference photo = named("ScreenGame/Photo");
inline const SheetReference cupcake = named("ScreenGame/Cupcake");
inline const SheetReference syringe = named("ScreenGame/Syringe");
inline const SheetReference filling = named("ScreenGame/Filling");
inline const SheetReference frost = named("ScreenGame/Frost");
inline const SheetReference frosting = named("ScreenGame/Frosting");

}  // namespace mellotop::sheets

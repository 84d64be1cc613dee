/*
 * Builds the button section of the style sheet, which maps style names to the frames and label of
 * a button. Small helpers shape one style from two frames or one, with or without a label, and
 * others file it under one or two names. Three fillers run these helpers over the menus, the
 * kitchen and the pickers. buttonStyles() starts with an empty section, passes it by reference
 * through the fillers and returns it. Style and frame names are strings joined here, so a frame
 * renamed in a sheet must be matched by its stem.
 */
#include "game/config/ButtonStyles.hpp"

#include "game/catalogues/MoldManager.hpp"
#include "game/config/Palette.hpp"
#include "game/config/Sheets.hpp"

namespace mellotop {
namespace {

using Buttons = StyleSection<ButtonStyle>;

// clang-format off
constexpr const char* ingredientButtonNames[] = {
    "almond", "almondbutter", "apple", "banana", "blueberry", "blueberryjam", "butter", "caramel", "caramelsyrup",
    "carrot", "cherry", "cherryjam", "chocolate", "chocsyrup", "cinnamon", "coconut", "corn", "cream", "strawberryjam",
    "grape", "hazelnut", "nutella", "honey", "kiwi", "lime", "lemoncurd", "lemonzest", "macadamia", "mapplesyrup",
    "mulberry", "orange", "orangejam", "passionfruit", "pineapple", "peanutbutter", "pear", "pecannut", "pistachio",
    "pumpkin", "raspberry", "raspberryjam", "strawberry", "sugar", "tangerine", "vanilla", "walnut", "yogurt",
    "chococream", "dolcedilatte", "icecream", "redvelvet",
};
// clang-format on

/// A button of the two frames whose names begin with the stem.
ButtonStyle pressable(const SheetReference& sheet, const std::string& stem) {
    // The stem "bt_back" gives the frames "bt_back_notpressed" and "bt_back_pressed", so a stem is
    // passed without its ending.
    return {.sheet = sheet, .defaultImage = stem + "_notpressed", .overImage = stem + "_pressed"};
}

/// A button that looks the same while it is pressed.
ButtonStyle still(const SheetReference& sheet, const std::string& frame) {
    return {.sheet = sheet, .defaultImage = frame, .overImage = frame};
}

// Works on its own copy of the style and returns it, so it can wrap a call to pressable() and
// leave the frames as they were.
ButtonStyle labelled(ButtonStyle style, double fontSize, Color color, Point offset) {
    style.font = palette::font;
    style.fontSize = fontSize;
    style.labelColor = {color};
    style.labelXOffset = offset.x;
    style.labelYOffset = offset.y;
    return style;
}

/// Adds a style and its twin with "Locked" appended, which shows no press.
void addLockable(Buttons& buttons, const std::string& name, ButtonStyle style) {
    // Stored before the copy is changed, or the unlocked button would lose its pressed frame as
    // well. The twin keeps the label: "play" and "playLocked" differ only in overImage.
    buttons[name] = style;
    style.overImage = style.defaultImage;
    buttons[name + "Locked"] = style;
}

// Files both states of one tab. For "base" and "tab_base", "baseTabButtonNotSelected" reacts to a
// press, while "baseTabButtonSelected" stays on the frame "tab_base_pressed".
void addTab(Buttons& buttons, const std::string& name, const SheetReference& sheet, const std::string& stem) {
    buttons[name + "TabButtonNotSelected"] = pressable(sheet, stem);
    buttons[name + "TabButtonSelected"] = still(sheet, stem + "_pressed");
}

void addMenuButtons(Buttons& buttons) {
    addLockable(buttons, "play", pressable(sheets::home, "bt_make"));
    addLockable(buttons, "settings", pressable(sheets::home, "bt_settings"));
    addLockable(buttons, "moreGames", pressable(sheets::home, "bt_moregames"));
    addLockable(buttons, "facebook", pressable(sheets::home, "bt_like"));
    addLockable(buttons, "homeScreenCookBook",
                labelled(pressable(sheets::home, "bt_cookbookbig"), 20, palette::counterRed, {5, 29}));

    buttons["back"] = pressable(sheets::general, "bt_back");
    buttons["tutorial"] = pressable(sheets::widgets, "bt_tutorial");
    buttons["settingsChecked"] = pressable(sheets::settings, "bt_checkboxon");
    buttons["settingsUnchecked"] = pressable(sheets::settings, "bt_checkboxoff");
    // "Facebook" with a capital is a second name for the restore look, apart from the home
    // screen's "facebook" above.
    buttons["restore"] = buttons["Facebook"] =
        labelled(pressable(sheets::settings, "bt_restore"), 20, palette::white, {0, -2});
    buttons["savePhoto"] = pressable(sheets::photo, "bt_save");
    buttons["emailPhoto"] = pressable(sheets::photo, "bt_send");
    buttons["sharePhoto"] = pressable(sheets::photo, "bt_sharephoto");
}

void addKitchenButtons(Buttons& buttons) {
    buttons["next"] = pressable(sheets::general, "bt_forward");
    buttons["smallerCookBook"] = pressable(sheets::general, "bt_cookbooksmall");
    buttons["tableViewNextButton"] = still(sheets::general, "arrowright");
    buttons["tableViewPrevButton"] = still(sheets::general, "arrowleft");
    buttons["assembleCookBook"] = pressable(sheets::general, "bt_cookbook");
    buttons["assembleHome"] = pressable(sheets::general, "bt_home");
    buttons["assembleResetIceCream"] = pressable(sheets::general, "bt_reset");
    buttons["assemblePhoto"] = pressable(sheets::general, "bt_photo");
    addLockable(buttons, "default", labelled(pressable(sheets::general, "bt_style1"), 22, palette::white, {0, -2}));

    buttons["ovenIdle"] = still(sheets::oven, "oven_off");
    // These three states have names of their own but share the one lit frame.
    for (const char* lit : {"ovenPreparing", "ovenReady", "ovenWaitingShutDown"}) {
        buttons[lit] = still(sheets::oven, "oven_on");
    }

    addTab(buttons, "base", sheets::chooseBase, "tab_base");
    addTab(buttons, "layers", sheets::chooseBase, "tab_layers");
    addTab(buttons, "decor", sheets::decorateStep, "tab_decor");
    addTab(buttons, "toppers", sheets::decorateStep, "tab_toppers");
    // The style's name and its frames differ here: "backgroundsTabButtonSelected" draws
    // "tab_letters_pressed".
    addTab(buttons, "backgrounds", sheets::decorateStep, "tab_letters");
}

void addPickerItems(Buttons& buttons) {
    // Each name becomes a std::string so that + joins text, since two plain character pointers
    // cannot be added. "kiwi" gives "kkiwiButton" and "kkiwiButtonLocked", both drawn from
    // "bt_ingredientkiwi".
    for (const std::string name : ingredientButtonNames) {
        addLockable(buttons, "k" + name + "Button", pressable(sheets::game, "bt_ingredient" + name));
    }
    // MoldManager supplies the style's name and moldNameKey() the middle of the frame's, so a new
    // shape in the order needs both, and art to match.
    for (const MoldShape shape : MoldManager::getMoldsOrder()) {
        addLockable(buttons, MoldManager::getMoldUnlockedStyle(shape),
                    pressable(sheets::moldSelect, "bt_" + moldNameKey(shape) + "mold"));
    }
    // The picker offers neither "beige" nor "watermellon", and they have no art.
    for (const std::string plate : {"default", "beige", "gold", "green", "pink", "red", "watermellon"}) {
        addLockable(buttons, plate + "BaseButton", pressable(sheets::chooseBase, "bt_base" + plate));
    }
    for (const std::string count : {"one", "two", "three"}) {
        addLockable(buttons, count + "LayerButton", pressable(sheets::chooseBase, "bt_layer" + count));
    }
    buttons["tableViewItemButton"] = pressable(sheets::game, "item_bg");
}

}  // namespace

StyleSection<ButtonStyle> buttonStyles() {
    Buttons buttons;
    addMenuButtons(buttons);
    addKitchenButtons(buttons);
    addPickerItems(buttons);
    return buttons;
}

}  // namespace mellotop

/*
 * Defines the game's sounds as shared constants and sorts them into two groups for loading ahead.
 * Each constant is built during static initialisation by a helper that expands a short name into a
 * file path, and the variables are inline, so the whole program shares one record for each sound.
 * The groups come last because they read the records above them; a group placed before its members
 * would be built from references not yet set. A new sound needs its constant first and then a
 * place in a group if it should be loaded ahead.
 */
#pragma once

#include "game/config/Constants.hpp"
#include "qbkitlibrary/audio/SoundInfo.hpp"

// The game's sound table. Play a sound with `qbAudio().playSound(sounds::kSFXEgg)`.
namespace mellotop::sounds {
namespace detail {

// Stands where a number of repeats is expected; the background music and the mixing sound use it.
inline constexpr int endlessly = -1;

// "cupcake_gameplay_loop" becomes "assets/Sounds/mus_cupcake_gameplay_loop.ogg", played as looping
// background music that fades in over half a second.
SoundRef music(std::string_view name);
// The name is the file's, without the "snd_kzm_" prefix or the ending. The default of 0 asks for
// no repeats.
SoundRef effect(std::string_view name, int loops = 0);
/// The effects whose files are numbered from 1 to `count`, as one set.
SoundRef variants(std::string_view name, int count);
/// A set of variants cannot be loaded as a whole, so the group takes them one by one.
SoundGroup groupOf(std::initializer_list<SoundRef> sounds);

}  // namespace detail

// Each of the two groups below carries one of these themes.
inline const SoundRef kBGMMenu = detail::music("cupcake_menu_theme_loop");
inline const SoundRef kBGMAssemble = detail::music("cupcake_gameplay_loop");

inline const SoundRef kSFXButtonPlay = detail::effect("button_play_make");
inline const SoundRef kSFXButtonGeneric = detail::effect("button_generic");
inline const SoundRef kSFXButtonIn = detail::effect("button_generic_menu_in");
inline const SoundRef kSFXButtonOut = detail::effect("button_generic_menu_out");
inline const SoundRef kSFXButtonPhoto = detail::effect("button_photo");
inline const SoundRef kSFXSwipe = detail::effect("menu_swipe");
// The count has to agree with the numbered files, since each number up to it becomes a path: here
// "title_play_appears_var_01" to "title_play_appears_var_03".
inline const SoundRef kSFXButtonTransition = detail::variants("title_play_appears", 3);
inline const SoundRef kSFXButtonPop = detail::variants("title_options_pop", 3);

inline const SoundRef kSFXSugar = detail::effect("ingame_ingredient_sugar");
inline const SoundRef kSFXCream = detail::effect("ingame_ingredient_cream");
inline const SoundRef kSFXEgg = detail::effect("ingame_ingredient_egg");
inline const SoundRef kSFXMilk = detail::effect("ingame_ingredient_milk");
inline const SoundRef kSFXSalt = detail::effect("ingame_ingredient_salt");
// The one effect that loops. It does not end by itself, so whatever starts it also has to stop it.
inline const SoundRef kSFXMixingLoop = detail::effect("ingame_mixing_loop", detail::endlessly);
inline const SoundRef kSFXPickIngredient = detail::variants("ingame_pick_ingredient", 3);

inline const SoundRef kSFXBatterIntoPan = detail::effect("ingame_batter_into_pan");
inline const SoundRef kSFXBaking5s = detail::effect("ingame_baking_5s");
// The file is named after the oven being ready, without the "TurnOff" of the constant.
inline const SoundRef kSFXOvenReadyTurnOff = detail::effect("ingame_oven_ready");
inline const SoundRef kSFXOvenOpen = detail::effect("ingame_oven_open");
inline const SoundRef kSFXOvenTurnOn = detail::effect("ingame_oven_turn_on");
inline const SoundRef kSFXPickGlove = detail::effect("ingame_pick_glove");
inline const SoundRef kSFXWaffleLayerFall = detail::effect("ingame_waffle_layer_fall");

inline const SoundRef kSFXEquipSpatula = detail::effect("ingame_equip_spatula");
// This set has four files where the other sets have three, so its count cannot be copied from
// them.
inline const SoundRef kSFXFillIcing = detail::variants("ingame_fill_icing", 4);
inline const SoundRef kSFXSyringe = detail::effect("ingame_syringe");
inline const SoundRef kSFXPickDecoration = detail::variants("ingame_pick_decoration", 3);
inline const SoundRef kSFXUseDecoration = detail::variants("ingame_use_decoration", 3);
inline const SoundRef kSFXTopFall = detail::variants("ingame_top_fall", 3);
inline const SoundRef kSFXBite = detail::variants("ingame_bite", 3);

inline const SoundRef kSFXStars = detail::effect("ingame_stars");
// The constant says penguin but the files say helper: "snd_kzm_ingame_helper_in_out_var_01.ogg"
// and the two after it.
inline const SoundRef kSFXPenguinInOut = detail::variants("ingame_helper_in_out", 3);
inline const SoundRef kSFXBalloonPop = detail::variants("ingame_balloon_pop", 3);
inline const SoundRef kSFXTutorial = detail::effect("ingame_tutorial");
inline const SoundRef kSFXCookBookAppears = detail::effect("ingame_cookbook_appears");
inline const SoundRef kSFXNewIngredientUnlocked = detail::effect("ingame_new_ingredient");
inline const SoundRef kSFXEndGameFeedback = detail::effect("ingame_end_feedback");

/// What the menus load ahead.
inline const SoundGroup kGeneralSoundGroup =
    detail::groupOf({kBGMMenu, kSFXButtonPlay, kSFXButtonGeneric, kSFXButtonIn, kSFXButtonOut, kSFXSwipe, kSFXButtonPop,
                     kSFXButtonTransition});

// clang-format off
/// What the kitchen loads ahead.
inline const SoundGroup kGameSoundGroup = detail::groupOf({
    kBGMAssemble, kSFXButtonPhoto,
    kSFXSugar, kSFXCream, kSFXEgg, kSFXMilk, kSFXSalt, kSFXMixingLoop, kSFXPickIngredient,
    kSFXBatterIntoPan, kSFXBaking5s, kSFXOvenReadyTurnOff, kSFXOvenOpen, kSFXOvenTurnOn, kSFXPickGlove,
    kSFXEquipSpatula, kSFXFillIcing, kSFXPickDecoration, kSFXUseDecoration, kSFXTopFall, kSFXBite,
    kSFXStars, kSFXPenguinInOut, kSFXBalloonPop, kSFXTutorial, kSFXCookBookAppears, kSFXNewIngredientUnlocked,
    kSFXEndGameFeedback,
});
// clang-format on

}  // namespace mellotop::sounds

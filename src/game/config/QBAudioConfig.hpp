#pragma once

#include "qbkitlibrary/audio/SoundInfo.hpp"

// The game's sound table. Play a sound with `qbAudio().playSound(sounds::kSFXEgg)`.
namespace mellotop::sounds {

extern const qb::SoundRef kBGMMenu, kBGMAssemble;

// Buttons and menus.
extern const qb::SoundRef kSFXButtonPlay, kSFXButtonGeneric, kSFXButtonIn, kSFXButtonOut, kSFXButtonPhoto, kSFXSwipe,
    kSFXButtonTransition, kSFXButtonPop;

// Making the batter.
extern const qb::SoundRef kSFXSugar, kSFXCream, kSFXEgg, kSFXMilk, kSFXSalt, kSFXMixingLoop, kSFXPickIngredient;

// Baking.
extern const qb::SoundRef kSFXBatterIntoPan, kSFXBaking5s, kSFXOvenReadyTurnOff, kSFXOvenOpen, kSFXOvenTurnOn,
    kSFXPickGlove, kSFXWaffleLayerFall;

// Topping and eating.
extern const qb::SoundRef kSFXEquipSpatula, kSFXFillIcing, kSFXSyringe, kSFXPickDecoration, kSFXUseDecoration,
    kSFXTopFall, kSFXBite;

// Help and praise.
extern const qb::SoundRef kSFXStars, kSFXPenguinInOut, kSFXBalloonPop, kSFXTutorial, kSFXCookBookAppears,
    kSFXNewIngredientUnlocked, kSFXEndGameFeedback;

/// What the menus load ahead.
extern const qb::SoundGroup kGeneralSoundGroup;
/// What the kitchen loads ahead.
extern const qb::SoundGroup kGameSoundGroup;

}  // namespace mellotop::sounds

#pragma once

#include <string>

// The game's keys in the settings store. Each ingredient's id is a key too: that of its unlocked flag.
namespace mellotop::settingsKeys {

/// The discovered recipes: an object from name to true.
inline const std::string kRecipesUnlocked = "kRecipesUnlocked";
inline const std::string kRecipesUnlockedCount = "kRecipesUnlockedCount";
/// While true, the ingredients that unlock by sharing count as earned.
inline const std::string kFacebookShareKey = "kFacebookShareKey";
/// True until the kitchen is first entered.
inline const std::string firstPlay = "firstPlay";
/// Whether the bear shows. It has no configured default: read it with `true`.
inline const std::string isHelperEnable = "isHelperEnable";
inline const std::string didShowTutorial = "didShowTutorial";

}  // namespace mellotop::settingsKeys

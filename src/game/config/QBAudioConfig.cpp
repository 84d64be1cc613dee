#include "game/config/QBAudioConfig.hpp"

#include "game/config/Constants.hpp"

namespace mellotop::sounds {
namespace {

constexpr int endlessly = -1;

SoundRef music(std::string_view name) {
    return newSound({.file = fmt::format("{}mus_{}.ogg", soundsResourcesFolder, name),
                     .isBackground = true,
                     .loops = endlessly,
                     .fadein = 500ms});
}

SoundRef effect(std::string_view name, int loops = 0) {
    return newSound({.file = fmt::format("{}snd_kzm_{}.ogg", soundsResourcesFolder, name),
                     .loops = loops,
                     .mediaAPIType = MediaApiType::sfx});
}

SoundRef variants(std::string_view name, int count) {
    std::vector<SoundRef> all;
    for (int number = 1; number <= count; ++number) all.push_back(effect(fmt::format("{}_var_{:02}", name, number)));
    return newVariants(std::move(all));
}

/// A set of variants cannot be loaded as a whole, so the group takes them one by one.
SoundGroup groupOf(std::initializer_list<SoundRef> sounds) {
    std::vector<SoundRef> members;
    for (const SoundRef& sound : sounds) {
        if (!sound->isVariantSet()) members.push_back(sound);
        members.insert(members.end(), sound->variants.begin(), sound->variants.end());
    }
    return newSoundGroup(std::move(members));
}

}  // namespace

const SoundRef kBGMMenu = music("cupcake_menu_theme_loop");
const SoundRef kBGMAssemble = music("cupcake_gameplay_loop");

const SoundRef kSFXButtonPlay = effect("button_play_make");
const SoundRef kSFXButtonGeneric = effect("button_generic");
const SoundRef kSFXButtonIn = effect("button_generic_menu_in");
const SoundRef kSFXButtonOut = effect("button_generic_menu_out");
const SoundRef kSFXButtonPhoto = effect("button_photo");
const SoundRef kSFXSwipe = effect("menu_swipe");
const SoundRef kSFXButtonTransition = variants("title_play_appears", 3);
const SoundRef kSFXButtonPop = variants("title_options_pop", 3);

const SoundRef kSFXSugar = effect("ingame_ingredient_sugar");
const SoundRef kSFXCream = effect("ingame_ingredient_cream");
const SoundRef kSFXEgg = effect("ingame_ingredient_egg");
const SoundRef kSFXMilk = effect("ingame_ingredient_milk");
const SoundRef kSFXSalt = effect("ingame_ingredient_salt");
const SoundRef kSFXMixingLoop = effect("ingame_mixing_loop", endlessly);
const SoundRef kSFXPickIngredient = variants("ingame_pick_ingredient", 3);

const SoundRef kSFXBatterIntoPan = effect("ingame_batter_into_pan");
const SoundRef kSFXBaking5s = effect("ingame_baking_5s");
const SoundRef kSFXOvenReadyTurnOff = effect("ingame_oven_ready");
const SoundRef kSFXOvenOpen = effect("ingame_oven_open");
const SoundRef kSFXOvenTurnOn = effect("ingame_oven_turn_on");
const SoundRef kSFXPickGlove = effect("ingame_pick_glove");
const SoundRef kSFXWaffleLayerFall = effect("ingame_waffle_layer_fall");

const SoundRef kSFXEquipSpatula = effect("ingame_equip_spatula");
const SoundRef kSFXFillIcing = variants("ingame_fill_icing", 4);
const SoundRef kSFXSyringe = effect("ingame_syringe");
const SoundRef kSFXPickDecoration = variants("ingame_pick_decoration", 3);
const SoundRef kSFXUseDecoration = variants("ingame_use_decoration", 3);
const SoundRef kSFXTopFall = variants("ingame_top_fall", 3);
const SoundRef kSFXBite = variants("ingame_bite", 3);

const SoundRef kSFXStars = effect("ingame_stars");
const SoundRef kSFXPenguinInOut = variants("ingame_helper_in_out", 3);
const SoundRef kSFXBalloonPop = variants("ingame_balloon_pop", 3);
const SoundRef kSFXTutorial = effect("ingame_tutorial");
const SoundRef kSFXCookBookAppears = effect("ingame_cookbook_appears");
const SoundRef kSFXNewIngredientUnlocked = effect("ingame_new_ingredient");
const SoundRef kSFXEndGameFeedback = effect("ingame_end_feedback");

const SoundGroup kGeneralSoundGroup = groupOf({kBGMMenu, kSFXButtonPlay, kSFXButtonGeneric, kSFXButtonIn, kSFXButtonOut,
                                               kSFXSwipe, kSFXButtonPop, kSFXButtonTransition});

// clang-format off
const SoundGroup kGameSoundGroup = groupOf({
    kBGMAssemble, kSFXButtonPhoto,
    kSFXSugar, kSFXCream, kSFXEgg, kSFXMilk, kSFXSalt, kSFXMixingLoop, kSFXPickIngredient,
    kSFXBatterIntoPan, kSFXBaking5s, kSFXOvenReadyTurnOff, kSFXOvenOpen, kSFXOvenTurnOn, kSFXPickGlove,
    kSFXEquipSpatula, kSFXFillIcing, kSFXPickDecoration, kSFXUseDecoration, kSFXTopFall, kSFXBite,
    kSFXStars, kSFXPenguinInOut, kSFXBalloonPop, kSFXTutorial, kSFXCookBookAppears, kSFXNewIngredientUnlocked,
    kSFXEndGameFeedback,
});
// clang-format on

}  // namespace mellotop::sounds

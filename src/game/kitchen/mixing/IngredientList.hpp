#pragma once

#include <map>
#include <optional>

#include "game/kitchen/particles/ParticlePools.hpp"
#include "qbkitlibrary/audio/SoundInfo.hpp"

namespace mellotop {

/// What every batter is made of.
enum class BaseIngredientKey { kFlour, kEgg, kMilk, kBakingPowder, kCream, kSalt, kSugar, kButter };

enum class PouringAnimation { eggCrack, saltShake, bottlePour, put };

/// The frames are those of the mixing sheet.
struct BaseIngredientConfiguration {
    std::string image1;
    std::string spillImage;  ///< What it leaves in the bowl.
    PouringAnimation animation = PouringAnimation::bottlePour;
    std::optional<MixingParticleId> particleId;
    SoundRef sound;
    std::string image2, image3;  ///< The halves of a shell.
};

using IngredientList = std::map<BaseIngredientKey, BaseIngredientConfiguration>;

/// The record of every base ingredient.
const IngredientList& ingredientList();

}  // namespace mellotop

/*
 * Maps each base ingredient to the frames, pouring animation, particle and sound that it uses.
 * Some rows share artwork: flour takes the spill, particle and sound of sugar, and baking powder
 * the spill and particle of salt.
 */
#include "game/kitchen/mixing/IngredientList.hpp"

#include "game/config/QBAudioConfig.hpp"

namespace mellotop {

// The map is built on the first call and kept until the program ends, so references into it stay
// valid. The egg alone has no particle and fills the two shell frames.
const IngredientList& ingredientList() {
    using Key = BaseIngredientKey;
    using enum PouringAnimation;
    using enum MixingParticleId;
    using namespace sounds;
    // clang-format off
    static const IngredientList list{
        {Key::kFlour,        {"ingredient_flour",        "mix0_sugar",  bottlePour, kSugarParticleId,  kSFXSugar}},
        {Key::kMilk,         {"ingredient_milk",         "mix0_milk",   bottlePour, kMilkParticleId,   kSFXMilk}},
        {Key::kBakingPowder, {"ingredient_bakingpowder", "mix0_salt",   bottlePour, kSaltParticleId,   kSFXSugar}},
        {Key::kCream,        {"ingredient_cream",        "mix0_cream",  bottlePour, kCreamParticleId,  kSFXCream}},
        {Key::kSalt,         {"ingredient_salt",         "mix0_salt",   saltShake,  kSaltParticleId,   kSFXSalt}},
        {Key::kSugar,        {"ingredient_sugar",        "mix0_sugar",  bottlePour, kSugarParticleId,  kSFXSugar}},
        {Key::kButter,       {"ingredient_butter",       "mix0_butter", put,        kButterParticleId, kSFXEgg}},
        {Key::kEgg,          {"ingredient_eggnormal",    "mix0_egg",    eggCrack,   std::nullopt,      kSFXEgg,
                              "ingredient_eggcrackleft", "ingredient_eggcrackright"}},
    };
    // clang-format on
    return list;
}

}  // namespace mellotop

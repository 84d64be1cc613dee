#pragma once

#include "qbkitlibrary/particles/Particle.hpp"
#include "qbkitlibrary/particles/ParticleEmitter.hpp"

namespace qb {

/// Makes a sprite from the sprite set of that name.
using SpriteAPI = std::function<Ref<Sprite>(const std::string& spriteSet)>;

/// What a birth needs besides its emitter and type.
struct BirthConditions {
    Millis now{};
    double gravity = 0;
    const SpriteAPI& spriteAPI;
};

/// A new particle on the display; nothing when the type's looks cannot be made or there is no group to hold it.
std::optional<Particle> bearParticle(const ParticleEmitter& emitter, const Ref<ParticleType>& type,
                                     const BirthConditions& conditions);

}  // namespace qb

#pragma once

#include <set>

#include "engine/base/Color.hpp"
#include "game/kitchen/particles/ParticlePool.hpp"

namespace mellotop {

/// The burst of stars that marks a finished action.
class StarParticle : public ParticlePool {
public:
    StarParticle();

    Retrieved retrieveEmitter();
    /// Starts the burst and its sound.
    void startEmitter(const std::string& emitterId, bool oneShotMode = false);
    /// Takes an emitter, puts it there on top of the group and starts it.
    void burst(Group& parent, Point at);
};

enum class MixingParticleId { kSugarParticleId, kButterParticleId, kMilkParticleId, kCreamParticleId, kSaltParticleId };

/// The puff where a base ingredient lands in the bowl.
class MixingParticle : public ParticlePool {
public:
    MixingParticle();

    Retrieved retrieveEmitter(MixingParticleId particleId);
    void startEmitter(const std::string& emitterId, bool oneShotMode = false);
    /// Takes an emitter, puts it there on top of the group and starts it.
    void burst(MixingParticleId particleId, Group& parent, Point at);
};

/// The crumbs of a bite. One emitter serves any number of bites.
class BiteParticle : public ParticlePool {
public:
    BiteParticle() : ParticlePool("biteEmitterId") {}

    /// An emitter that throws nothing until it is given a colour.
    Retrieved retrieveEmitter() { return newEmitter(); }
    void setEmitterColor(const std::string& emitterId, Color color);
    /// Throws a handful of crumbs at once, with the sound of a bite.
    void startEmitter(const std::string& emitterId);

private:
    std::set<std::string> types_;
};

inline StarParticle& starParticle() { return require<StarParticle>(); }
inline MixingParticle& mixingParticle() { return require<MixingParticle>(); }
inline BiteParticle& biteParticle() { return require<BiteParticle>(); }

}  // namespace mellotop

/*
 * Numbers the emitters of a pool and keeps their ids until they are deleted together.
 */
#include "game/kitchen/particles/ParticlePool.hpp"

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace mellotop {

ParticlePool::Retrieved ParticlePool::newEmitter() {
    // The count is read before the id is stored, so a base of "starEmitterId" gives
    // "starEmitterId1" first. Numbering restarts after `deleteEmitters`, which empties the list.
    const std::string id = emitters_.emplace_back(idBase_ + std::to_string(emitters_.size() + 1));
    particles().CreateEmitter(id, {.x = screen().centerX, .y = screen().centerY});
    return {particles().GetEmitter(id), id};
}

void ParticlePool::stopEmitter(const std::string& emitterId) { particles().StopEmitter(emitterId); }

void ParticlePool::deleteEmitters() {
    for (const std::string& id : std::exchange(emitters_, {})) {
        // An emitter that no longer exists is skipped.
        if (!particles().GetEmitter(id)) continue;
        stopEmitter(id);
        particles().ClearParticles(id);
        particles().DeleteEmitter(id);
    }
}

}  // namespace mellotop

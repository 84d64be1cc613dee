#pragma once

#include <string>
#include <vector>

#include "game/config/Constants.hpp"

namespace mellotop {

/// Makes the emitters of one effect and remembers them, so that a step can delete them all as it stops.
class ParticlePool {
public:
    /// Particles are born in the group that `emitter` is inserted into, around its position.
    struct Retrieved {
        Ref<Group> emitter;
        std::string id;
    };

    /// Ends the emission; the particles live on.
    void stopEmitter(const std::string& emitterId);
    /// Deletes every emitter of the pool, with its live particles.
    void deleteEmitters();

protected:
    explicit ParticlePool(std::string idBase) : idBase_(std::move(idBase)) {}

    /// An idle emitter at the screen's centre, with no type attached.
    Retrieved newEmitter();

private:
    std::string idBase_;
    std::vector<std::string> emitters_;
};

}  // namespace mellotop

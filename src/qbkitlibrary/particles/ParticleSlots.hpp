#pragma once

#include <functional>

#include "qbkitlibrary/particles/Particle.hpp"

namespace qb {

/// The live particles, in slots that are numbered from 1 and reused lowest first.
class ParticleSlots {
public:
    /// The particle in that slot, or null.
    Particle* find(int index);
    /// The highest slot that a pass visits.
    int highest() const { return highest_; }

    /// Puts a particle into the lowest empty slot. Not during a pass.
    void add(Particle particle);
    /// Takes the particle in that slot, if there is one, off the display.
    void remove(int index);
    void removeIf(const std::function<bool(const Particle&)>& condition);
    void clear();

    /// Calls `visit(particle, index)` on each particle and frees the slots of those that have left the display.
    /// `visit` may remove any particle: its own stays in memory until it returns.
    template <class Visit>
    void pass(Visit visit) {
        for (visited_ = 1; visited_ <= highest_; ++visited_) {
            std::optional<Particle>& slot = at(visited_);
            if (!slot) continue;
            if (slot->isOnDisplay()) guarded([&] { visit(*slot, visited_); });
            if (!slot->isOnDisplay()) release(visited_);
        }
        visited_ = 0;
        while (highest_ > 1 && !at(highest_)) --highest_;
    }

private:
    std::optional<Particle>& at(int index) { return slots_[static_cast<std::size_t>(index - 1)]; }
    void release(int index);

    std::vector<std::optional<Particle>> slots_;
    int highest_ = 0;
    int lowestEmpty_ = 1;  // Every slot below it is taken, so a burst of births searches the slots only once.
    int visited_ = 0;
};

}  // namespace qb

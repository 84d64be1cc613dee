/*
 * Stores particles under numbers that stay put while they live, and keeps removal possible in the
 * middle of a pass.
 */
#include "qbkitlibrary/particles/ParticleSlots.hpp"

namespace qb {

Particle* ParticleSlots::find(int index) {
    return index >= 1 && index <= highest_ && at(index) && at(index)->isOnDisplay() ? &*at(index) : nullptr;
}

void ParticleSlots::add(Particle particle) {
    while (lowestEmpty_ <= highest_ && at(lowestEmpty_)) ++lowestEmpty_;
    // The search stops at most one past the highest slot, so one more slot is always enough.
    if (lowestEmpty_ > std::ssize(slots_)) slots_.emplace_back();
    at(lowestEmpty_) = std::move(particle);
    highest_ = std::max(highest_, lowestEmpty_);
}

void ParticleSlots::remove(int index) {
    if (index < 1 || index > highest_ || !at(index)) return;
    // The visitor still holds a reference to this particle, so it only leaves the display; pass()
    // frees the slot afterwards.
    if (index == visited_) {
        at(index)->object->removeSelf();
    } else {
        release(index);
    }
}

void ParticleSlots::removeIf(const std::function<bool(const Particle&)>& condition) {
    for (int index = 1; index <= highest_; ++index) {
        if (at(index) && condition(*at(index))) remove(index);
    }
}

void ParticleSlots::clear() {
    for (int index = 1; index <= highest_; ++index) remove(index);
    highest_ = 0;
    lowestEmpty_ = 1;
    // During a pass the storage must outlive the visitor; the highest slot of 0 then ends the
    // loop.
    if (visited_ == 0) slots_ = std::vector<std::optional<Particle>>();
}

void ParticleSlots::release(int index) {
    const Ref<DisplayObject> object = std::move(at(index)->object);
    // Emptied before the object is removed, so whatever that sets off finds the slot free.
    at(index).reset();
    lowestEmpty_ = std::min(lowestEmpty_, index);
    object->removeSelf();
}

}  // namespace qb

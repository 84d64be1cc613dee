/*
 * Runs the frame step of the particle system and keeps its clock. Update lets the active emitters
 * bear particles into the slots, then moves the particles there and retires those whose time is
 * up. Both passes share one time reading, taken from a clock that leaves out frozen spans.
 * Cleaning up empties the slots and the registries and sets a flag that the making of the next
 * emitter acts on.
 */
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace qb {

QBParticles::QBParticles() {
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationSuspend) Freeze(BySystem::yes);
        if (event.type == SystemEvent::Type::applicationResume) WakeUp(BySystem::yes);
    });
}

void QBParticles::Update() {
    // The second test turns away a nested call, as from a listener that the step itself calls.
    if (freezing_ || isUpdating_) return;
    isUpdating_ = true;
    const ParticleTime time = measureStep();
    emitters_.forEach([&](ParticleEmitter& emitter) {
        if (emitter.isActive()) guarded([&] { stepEmitter(emitter, time); });
    });
    particlesRendered_ = 0;
    slots_.pass([&](Particle& particle, int index) { stepParticle(particle, index, time); });
    isUpdating_ = false;
}

ParticleTime QBParticles::measureStep() {
    const Millis time = clock();
    // The first step has nothing to measure from, so it counts as zero and is returned as 1 ms. At
    // a timeScale of 0.5 a gap of 16 ms gives 8 ms, while the time itself stays unscaled.
    const Millis elapsed = (time - lastStep_.value_or(time)) * timeScale;
    lastStep_ = time;
    return {time, elapsed == 0ms ? 1ms : elapsed};
}

void QBParticles::stepEmitter(ParticleEmitter& emitter, const ParticleTime& time) {
    const BirthConditions conditions{time.now, gGravity, spriteAPI_};
    const auto giveBirth = [&](const Ref<ParticleType>& type) {
        if (auto particle = bearParticle(emitter, type, conditions)) slots_.add(std::move(*particle));
    };
    if (!emitter.isRemoved()) {
        // A true result leaves the emitter running. Otherwise it starts over in the same mode if
        // it loops, or is stopped below.
        if (emitter.advance(time.now, time.elapsed, std::ref(giveBirth))) return;
        if (emitter.loops_) return StartEmitter(emitter.name(), emitter.isOneShot_);
    }
    StopEmitter(emitter.name());
    if (emitter.autoDestroys_) DeleteEmitter(emitter.name());
}

void QBParticles::stepParticle(Particle& particle, int index, const ParticleTime& time) {
    ++particlesRendered_;
    particle.advance(time);
    fields_.forEach([&](FXField& field) { field.affect(particle, time); });
    if (!particle.isOnDisplay()) return;
    particle.settle(time);
    if (!hasReached(time.now, particle.killTime)) return;

    DisplayObject& object = *particle.object;
    if (particle.announcesDeath) {
        runtime().raiseEvent(ParticleKilledEvent{object.x, object.y, object.rotation, object.alpha, object.xScale,
                                                 particle.speed.x, particle.speed.y, particle.type->name, index,
                                                 particle.emitterName});
    }
    object.removeSelf();
}

void QBParticles::StartAutoUpdate() {
    if (autoUpdate_) return;
    autoUpdate_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { Update(); });
}

void QBParticles::Freeze(BySystem bySystem) {
    // The first freeze counts: a suspend does not take over one by the program, so the resume
    // leaves it in force.
    if (freezing_) return;
    freezing_ = {bySystem, now()};
    trace("Freeze() - PARTICLE SYSTEM FROZEN.");
}

void QBParticles::WakeUp(BySystem bySystem) {
    if (!freezing_ || (bySystem == BySystem::yes && freezing_->bySystem == BySystem::no)) return;
    // After a freeze from 10 s to 14 s the clock goes on from 10 s, so the gap ages no particle.
    lostTime_ += now() - freezing_->since;
    freezing_.reset();
    trace("WakeUp() - PARTICLE SYSTEM RESUMED.");
}

void QBParticles::ClearParticles(std::optional<std::string> emitterName) {
    if (emitterName) {
        slots_.removeIf([&](const Particle& particle) { return particle.emitterName == *emitterName; });
    } else {
        slots_.clear();
    }
    trace("ClearParticles()");
}

void QBParticles::CleanUp() {
    StopAutoUpdate();
    ClearParticles();
    // The delete calls take the name by value, since its owner may go away meanwhile.
    fields_.forEach([this](const FXField& field) { DeleteFXField(field.name()); });
    types_.forEach([this](const ParticleType& type) { DeleteParticleType(type.name); });
    emitters_.forEach([this](const ParticleEmitter& emitter) { DeleteEmitter(emitter.name()); });
    freezing_.reset();
    isCleanedUp_ = true;
    // This makes the clock jump ahead by the time that was lost, which is why CreateEmitter then
    // drops the last step.
    lostTime_ = {};
    particlesRendered_ = 0;
    trace("CleanUp(): FINISHED.");
}

void QBParticles::UseSpriteAPI(SpriteAPI spriteAPI) {
    if (!spriteAPI) return printLine("--> Particles.UseSpriteAPI() - SPRITE API NOT FOUND!");
    spriteAPI_ = std::move(spriteAPI);
    trace("UseSpriteAPI() - SPRITE API SET.");
}

}  // namespace qb

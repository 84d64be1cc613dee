/*
 * Makes, starts, changes and deletes emitters by name. Each operation on a single existing emitter
 * looks it up in the registry through emitterOr, which prints a complaint and returns null if
 * there is none, so that the caller can leave everything as it was. Settings such as sound, target
 * and shape are stored in the emitter itself for its own code to use. The frame step also comes
 * through here when an emitter loops, stops or destroys itself.
 */
#include <utility>

#include "engine/display/shapes/Line.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace qb {

Ref<ParticleEmitter> QBParticles::emitterOr(const std::string& name,
                                            fmt::format_string<const std::string&> complaint) const {
    auto emitter = emitters_.find(name);
    if (!emitter) print("!!! Particles.{}", fmt::format(complaint, name));
    return emitter;
}

void QBParticles::CreateEmitter(const std::string& name, const ParticleEmitterParams& params) {
    if (emitters_.find(name)) {
        return print("!!! Particles.CreateEmitter(): EMITTER '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.",
                     name);
    }
    // CleanUp set the lost time to zero, which moved the clock ahead. With 4 s lost, a clock at 96
    // s would read 100 s, and without this reset the next step would take the jump for elapsed
    // time.
    if (std::exchange(isCleanedUp_, false)) lastStep_.reset();
    emitters_.add(name, make<ParticleEmitter>(name, params, emitterColor_));
    trace("CreateEmitter(): ADDED EMITTER '{}'", name);
}

bool QBParticles::EmitterIsActive(const std::string& name) const {
    const auto emitter = emitterOr(name, "EmitterIsActive(): COULD NOT FIND EMITTER '{}'");
    return emitter && emitter->isActive();
}

void QBParticles::StartEmitter(const std::string& name, bool oneShotMode) {
    // The clock falls back by the frozen span on waking, so a start time taken now would be wrong.
    // Frozen at 10 s and started at 13 s, an emitter woken at 14 s would find the clock at 10 s
    // and its start 3 s ahead.
    if (freezing_) {
        return printLine("!!! Particles.StartEmitter(): CANNOT START EMITTER WHILE SYSTEM IS FROZEN. RESUME FIRST!");
    }
    if (const auto emitter = emitterOr(name, "StartEmitter(): EMITTER '{}' NOT FOUND!")) {
        emitter->start(clock(), oneShotMode);
        trace("StartEmitter(): EMITTER '{}' STARTED.", name);
    }
}

void QBParticles::StopEmitter(const std::string& name) {
    if (const auto emitter = emitterOr(name, "StopEmitter(): EMITTER '{}' NOT FOUND!")) {
        emitter->stop();
        trace("StopEmitter(): EMITTER '{}' STOPPED.", name);
    }
}

void QBParticles::DeleteEmitter(std::string name) {
    if (const auto emitter = emitterOr(name, "DeleteEmitter(): COULD NOT DELETE EMITTER '{}' (NOT FOUND)")) {
        // This looks the emitter up by name, so it must come before the emitter leaves the
        // registry. It prints nothing if there is no shape.
        DeleteEmissionShape(name);
        emitters_.take(name);
        emitter->sound_ = {};  // Before it stops, so that the sound plays on.
        emitter->stop();
        emitter->attachments_.clear();
        emitter->listener_.remove();
        emitter->removeSelf();
        trace("DeleteEmitter(): DELETED EMITTER '{}'", name);
    }
}

void QBParticles::SetEmitterScale(const std::string& name, double scale) {
    if (const auto emitter = emitterOr(name, "SetEmitterScale(): COULD NOT FIND EMITTER '{}'")) {
        // The emitter's own scale_ and the one given to setScale are set together and must stay
        // equal.
        emitter->scale_ = scale;
        emitter->setScale(scale);
    }
}

std::optional<double> QBParticles::GetEmitterScale(const std::string& name) const {
    const auto emitter = emitterOr(name, "GetEmitterScale(): COULD NOT FIND EMITTER '{}'");
    return emitter ? std::optional(emitter->scale()) : std::nullopt;
}

void QBParticles::SetEmitterListener(const std::string& name, const Callback<ParticleKilledEvent>& listener) {
    if (const auto emitter = emitterOr(name, "SetEmitterListener(): COULD NOT FIND EMITTER '{}'")) {
        // An emitter has one listener at most, so the former goes first; an empty callback just
        // removes it. The new one is added to the runtime, where stepParticle raises the event,
        // and that is why it hears the particles of other emitters too.
        emitter->listener_.remove();
        if (listener) emitter->listener_ = runtime().addEventListener<ParticleKilledEvent>(*emitter, listener);
    }
}

void QBParticles::SetEmitterSound(const std::string& name, EmitterSound sound) {
    const auto emitter = emitterOr(name, "SetEmitterSound(): COULD NOT FIND EMITTER '{}' OR MISSING SOUND ID.");
    if (!emitter) return;
    // A sound without an id means removal, which is how DetachParticleTypes calls this.
    if (sound.sound) {
        emitter->sound_ = std::move(sound);
        trace("SetEmitterSound(): ATTACHED SOUND TO EMITTER '{}'.", name);
    } else {
        emitter->sound_ = {};
        trace("SetEmitterSound(): REMOVED SOUND FROM EMITTER '{}'.", name);
    }
}

void QBParticles::SetEmitterTarget(const std::string& name, EmitterTarget target) {
    if (const auto emitter = emitterOr(name, "FollowTarget(): EMITTER '{}' NOT FOUND."))
        emitter->target_ = std::move(target);
}

void QBParticles::DefineEmissionShape(const std::string& name, EmissionPathParams shape) {
    if (const auto emitter = emitterOr(name, "AddCustomEmissionShape(): EMITTER '{}' NOT FOUND!")) {
        // The former shape has to go before the pointer to it is overwritten, or nothing here
        // could remove it later.
        removeAndReset(emitter->path_);
        emitter->path_ = emitter->emplace<EmissionPath>(std::move(shape));
        trace("AddCustomEmissionShape(): ADDED EMISSION SHAPE TO EMITTER '{}'", name);
    }
}

void QBParticles::DeleteEmissionShape(const std::string& name) {
    const auto emitter = emitterOr(name, "DeleteEmissionShape(): EMITTER '{}' NOT FOUND!");
    if (!emitter || !emitter->path_) return;
    removeAndReset(emitter->path_);
    trace("DeleteEmissionShape(): REMOVED EMISSION SHAPE FROM EMITTER '{}'", name);
}

int QBParticles::CountEmitters(bool activeOnly) const {
    int count = 0;
    // The condition adds 1 or 0: of three emitters with one active, the count is 3, or 1 if only
    // active ones are asked for.
    emitters_.forEach([&](const ParticleEmitter& emitter) { count += !activeOnly || emitter.isActive(); });
    return count;
}

void QBParticles::ListEmitters() const {
    const std::string rule(27, '-');
    printLine("");
    printLine(rule);
    print("{} PARTICLE TYPES:", types_.size());
    types_.forEach([](const ParticleType& type) { print("- '{}'", type.name); });
    printLine("");
    print("{} EMITTERS:", emitters_.size());
    emitters_.forEach([](const ParticleEmitter& emitter) {
        printLine("");
        print("EMITTER: '{}'", emitter.name());
        for (const auto& attachment : emitter.attachments_) print("|-{}'", attachment.type->name);
    });
    printLine(rule);
    printLine("");
}

void QBParticles::SetEmitterColor(Color color) {
    // Kept for CreateEmitter, which hands it to each new emitter; the loop recolours those that
    // exist.
    emitterColor_ = color;
    emitters_.forEach([&](ParticleEmitter& emitter) { emitter.arrow_->strokeColor = color; });
}

}  // namespace qb

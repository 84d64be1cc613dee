/*
 * Manages particle types and their attachment to emitters. A type is a shared object: the
 * registry, the attachments and the live particles refer to the same one, so a changed property
 * reaches them all without being copied around. For the same reason, deleting a type has to clear
 * it out of the emitters and the slots as well as the registry. Each creation or change of a type
 * ends in PrepareParticleSettings, which puts its values in order.
 */
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace qb {

void QBParticles::CreateParticleType(const std::string& name, ParticleProperties properties) {
    if (types_.find(name)) {
        return print(
            "!!! Particles.CreateParticleType(): PARTICLE TYPE '{}' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE "
            "UNIQUE.",
            name);
    }
    types_.add(name, std::make_shared<ParticleType>(ParticleType{name, std::move(properties)}));
    // The type must be in the registry by now, since this finds it by name.
    PrepareParticleSettings(name);
    trace("CreateParticleType(): CREATED PARTICLE TYPE '{}'.", name);
}

// Does the untyped part of SetParticleProperty. The address from locate tells describeProperty
// which member is meant, and assign writes the new value.
void QBParticles::changeProperty(const std::string& name,
                                 const std::function<const void*(const ParticleProperties&)>& locate,
                                 const std::function<void(ParticleProperties&)>& assign) {
    const auto type = types_.find(name);
    if (!type) return print("!!! Particles.SetParticleProperty(): COULD NOT FIND PARTICLE TYPE '{}'", name);
    // Must run before assign, because it judges by the old value whether the property is unset;
    // afterwards the new value would hide that.
    const ParticlePropertyInfo property = describeProperty(type->properties, locate(type->properties));
    if (property.isUnset) {
        printLine("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
        return printLine(property.name);
    }
    assign(type->properties);
    // The assignment may have broken a rule, such as by a start scale of 0, so the settings are
    // put in order again.
    PrepareParticleSettings(name);
    trace("SetParticleProperty(): SET {}.{} ({}).", name, property.name, property.kind);
}

void QBParticles::PrepareParticleSettings(const std::string& name) {
    const auto type = types_.find(name);
    if (!type) return print("!!! Particles.PrepareParticleSettings(): PARTICLE TYPE '{}' NOT FOUND!", name);
    ParticleProperties& properties = type->properties;
    // A start scale of 0 or -1 becomes 0.0001, while 0.5 stays as it is.
    if (properties.scaleStart <= 0) properties.scaleStart = 0.0001;
    // The default covers the whole content area: for content of 320 by 480 it is 0, 0, 320, 480.
    if (!properties.drawArea) properties.drawArea = Bounds{0, 0, contentSize.width, contentSize.height};
}

void QBParticles::DeleteParticleType(std::string name) {
    const auto type = types_.take(name);
    if (!type) return print("!!! Particles.DeleteEmitter(): COULD NOT DELETE PARTICLE TYPE '{}' (NOT FOUND)", name);
    emitters_.forEach([&](ParticleEmitter& emitter) {
        // Types are compared by identity, not by name. The local reference keeps the type for this
        // after it has left the registry.
        if (std::erase_if(emitter.attachments_, [&](const auto& attachment) { return attachment.type == type; })) {
            trace("DeleteParticleType(): REMOVING '{}' FROM EMITTER '{}'", name, emitter.name());
        }
    });
    slots_.removeIf([&](const Particle& particle) { return particle.type == type; });
    trace("DeleteParticleType(): DELETED PARTICLE TYPE '{}'", name);
}

void QBParticles::AttachParticleType(const std::string& emitterName, const std::string& particleName,
                                     Emission emission) {
    const auto emitter = emitterOr(emitterName, "AddParticleType(): EMITTER '{}' NOT FOUND.");
    if (!emitter) return;
    const auto type = types_.find(particleName);
    if (!type) return print("!!! Particles.AddParticleType(): PARTICLE TYPE '{}' NOT FOUND.", particleName);
    // A type can be attached to an emitter once only, so that its name is enough to find the
    // attachment again.
    if (emitter->attachmentOf(particleName)) {
        return print("!!! Particles.AddParticleType(): PARTICLE TYPE '{}' ALREADY ATTACHED TO EMITTER '{}'.",
                     particleName, emitterName);
    }
    emitter->attachments_.push_back({type, emission});
    trace("AddParticleType(): ADDED PARTICLE TYPE '{}' TO EMITTER '{}'.", particleName, emitterName);
}

void QBParticles::ChangeEmissionRate(const std::string& emitterName, const std::string& particleName,
                                     double emissionRate) {
    const auto emitter = emitterOr(emitterName, "SetEmissionRate(): EMITTER '{}' NOT FOUND.");
    if (!emitter) return;
    if (auto* attachment = emitter->attachmentOf(particleName)) {
        attachment->emission.emissionRate = emissionRate;
    } else if (debug_) {
        print("!!! Particles.SetEmissionRate(): PARTICLE TYPE '{}' NOT ATTACHED TO EMITTER '{}'.", particleName,
              emitterName);
    }
}

void QBParticles::DetachParticleTypes(const std::string& emitterName, const std::string& particleName, bool keepSound) {
    const auto emitter = emitterOr(emitterName, "RemoveParticleType(): EMITTER '{}' NOT FOUND.");
    if (!emitter) return;
    // The emitter stops while its sound is still set, whereas DeleteEmitter takes the sound away
    // first to let it play on.
    StopEmitter(emitterName);
    if (!keepSound) SetEmitterSound(emitterName);
    const std::size_t count = emitter->detachTypes(particleName);
    trace("RemoveParticleType(): REMOVED {} PARTICLE TYPE(S) FROM EMITTER '{}'.", count, emitterName);
}

}  // namespace qb

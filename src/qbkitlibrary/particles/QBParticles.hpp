#pragma once

#include "engine/base/Callback.hpp"
#include "qbkitlibrary/particles/FXField.hpp"
#include "qbkitlibrary/particles/NamedRegistry.hpp"
#include "qbkitlibrary/particles/ParticleBirth.hpp"
#include "qbkitlibrary/particles/ParticleEmitter.hpp"
#include "qbkitlibrary/particles/ParticleSlots.hpp"

namespace qb {

/// The library's own particle system: named types, emitters and fields, and the frame step that runs them.
///
///     particles().CreateParticleType("star", {.ImageSheet = sheet, .frames = {"star"}, .velocityStart = 200});
///     particles().CreateEmitter("burst", {.x = 160, .y = 240});
///     particles().AttachParticleType("burst", "star", {.emissionRate = 60, .duration = 250ms});
///     step.insert(particles().GetEmitter("burst"));
///     particles().StartEmitter("burst");
///
/// A name that is unknown, or already in use, prints one line and changes nothing. Every operation may be called from
/// the listeners that the frame step calls.
class QBParticles : public Owner {
public:
    enum class BySystem { no, yes };

    QBParticles();

    /// Multiplies the weight of the particles born from now on.
    double gGravity = 0.98;
    /// Multiplies motion, fading and emission; lifetimes and delays keep their length.
    double timeScale = 1;

    void CreateParticleType(const std::string& name, ParticleProperties properties);
    /// Changes one property, also for the live particles: `SetParticleProperty("star", &ParticleProperties::weight,
    /// 2)`. A property without a default can be changed only if the type was created with it.
    template <class Value>
    void SetParticleProperty(const std::string& name, Value ParticleProperties::*property,
                             std::type_identity_t<Value> value) {
        changeProperty(
            name, [&](const ParticleProperties& properties) -> const void* { return &(properties.*property); },
            [&](ParticleProperties& properties) { properties.*property = std::move(value); });
    }
    /// Makes the type's start scale positive and gives it the default area if it has none.
    void PrepareParticleSettings(const std::string& name);
    /// Detaches the type from every emitter and deletes it with its live particles.
    void DeleteParticleType(std::string name);

    /// Creates an inactive emitter on top of the stage.
    void CreateEmitter(const std::string& name, const ParticleEmitterParams& params = {});
    /// The emitter of that name, or null.
    Ref<ParticleEmitter> GetEmitter(const std::string& name) const { return emitters_.find(name); }
    bool EmitterIsActive(const std::string& name) const;
    /// Starts every attached type anew. In one-shot mode each emits a second's worth at once.
    void StartEmitter(const std::string& name, bool oneShotMode = false);
    /// Ends the emission; the particles live on.
    void StopEmitter(const std::string& name);
    /// Removes the emitter from the display; its particles live on.
    void DeleteEmitter(std::string name);
    /// Scales the emission radius and the offsets, motion and size of the particles born from now on.
    void SetEmitterScale(const std::string& name, double scale);
    std::optional<double> GetEmitterScale(const std::string& name) const;
    /// Makes the emitter's particles announce their deaths. Every listener hears those of all such emitters.
    void SetEmitterListener(const std::string& name, const Callback<ParticleKilledEvent>& listener = {});
    /// Gives the emitter a sound or, without one, takes it away.
    void SetEmitterSound(const std::string& name, EmitterSound sound = {});
    /// Gives the emitter something to follow or, without a target, takes it away.
    void SetEmitterTarget(const std::string& name, EmitterTarget target = {});
    /// Makes the emitter emit along a chain of lines, in place of any that it had.
    void DefineEmissionShape(const std::string& name, EmissionPathParams shape);
    void DeleteEmissionShape(const std::string& name);
    int CountEmitters(bool activeOnly = false) const;
    /// Prints the types, and the emitters with what is attached to them.
    void ListEmitters() const;
    /// Colours the marker arrows of all emitters, present and future.
    void SetEmitterColor(Color color);

    /// Makes the emitter emit that type from its next start on.
    void AttachParticleType(const std::string& emitterName, const std::string& particleName, Emission emission);
    /// Changes the particles per second without a restart.
    void ChangeEmissionRate(const std::string& emitterName, const std::string& particleName, double emissionRate);
    /// Stops the emitter, takes its sound away unless told to keep it, and detaches that type or, for "", every type.
    void DetachParticleTypes(const std::string& emitterName, const std::string& particleName = {},
                             bool keepSound = false);

    /// Creates an enabled field on top of the stage.
    void CreateFXField(const std::string& name, const FXFieldParams& params = {});
    /// The field of that name, or null.
    Ref<FXField> GetFXField(const std::string& name) const { return fields_.find(name); }
    void EnableFXField(const std::string& name, bool state);
    void DeleteFXField(std::string name);
    /// Tells the listener, besides any earlier ones, of the particles that enter and leave the field.
    void AddFXListener(const std::string& name, const Callback<FXFieldEvent>& listener);
    /// Removes the listener added last, and the field stops reporting.
    void RemoveFXListener(const std::string& name);

    /// The particle in that slot, counted from 1, or null. Do not keep it across a frame step.
    Particle* GetParticle(int index) { return slots_.find(index); }
    /// The highest slot that the frame step visits.
    int GetMaxParticles() const { return slots_.highest(); }
    /// How many particles the last frame step moved.
    int CountParticles() const { return particlesRendered_; }
    void DeleteParticle(int index) { slots_.remove(index); }
    /// Deletes the particles of that emitter, or all of them.
    void ClearParticles(std::optional<std::string> emitterName = {});

    /// The frame step: emits, moves and retires everything.
    void Update();
    /// Runs `Update` on every tick.
    void StartAutoUpdate();
    void StopAutoUpdate() { autoUpdate_.remove(); }
    /// Stops the frame step and the particles' clock. A suspend does so too.
    void Freeze(BySystem bySystem = BySystem::no);
    /// Ends a freeze; the system cannot end one that the program asked for.
    void WakeUp(BySystem bySystem = BySystem::no);
    /// Stops the automatic update and deletes every particle, field, type and emitter. The first frame step after the
    /// next emitter is made measures no time.
    void CleanUp();
    /// Prints a line for each thing that is done.
    void EnableDebug(bool state) { debug_ = state; }
    /// Sets what makes the particles of types that name a sprite set.
    void UseSpriteAPI(SpriteAPI spriteAPI);

private:
    struct Freezing {
        BySystem bySystem;
        Millis since;
    };

    void changeProperty(const std::string& name, const std::function<const void*(const ParticleProperties&)>& locate,
                        const std::function<void(ParticleProperties&)>& assign);
    /// The emitter of that name; if there is none, prints the complaint with the name in place of "{}".
    Ref<ParticleEmitter> emitterOr(const std::string& name, fmt::format_string<const std::string&> complaint) const;
    Ref<FXField> fieldFor(std::string_view operation, const std::string& name) const;
    template <class... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (debug_) print("--> Particles.{}", fmt::format(format, std::forward<Args>(args)...));
    }

    /// The engine's time less the time spent frozen.
    Millis clock() const { return now() - lostTime_; }
    ParticleTime measureStep();
    void stepEmitter(ParticleEmitter& emitter, const ParticleTime& time);
    void stepParticle(Particle& particle, int index, const ParticleTime& time);

    NamedRegistry<ParticleType> types_;
    NamedRegistry<ParticleEmitter> emitters_;
    NamedRegistry<FXField> fields_;
    ParticleSlots slots_;
    SpriteAPI spriteAPI_;
    Color emitterColor_;
    Listener autoUpdate_;
    std::optional<Freezing> freezing_;
    std::optional<Millis> lastStep_;
    /// Set by `CleanUp`: the next emitter made starts the step clock afresh.
    bool isCleanedUp_ = false;
    Millis lostTime_{};
    int particlesRendered_ = 0;
    bool isUpdating_ = false;
    bool debug_ = false;
};

inline QBParticles& particles() { return require<QBParticles>(); }

}  // namespace qb

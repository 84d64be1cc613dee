#pragma once

#include <functional>

#include "qbkitlibrary/particles/EmissionPath.hpp"
#include "qbkitlibrary/particles/ParticleProperties.hpp"

namespace engine {
class Line;
}

namespace qb {

struct ParticleEmitterParams {
    double x = 0;
    double y = 0;
    double rotation = 0;
    bool visible = false;      ///< Shows the marker arrow.
    bool loop = false;         ///< Starts again when every attached type has finished.
    bool autoDestroy = false;  ///< Deletes itself when it stops on its own.
};

/// How an emitter emits one type.
struct Emission {
    double emissionRate = 0;  ///< Particles per second; in one-shot mode, how many at once.
    Millis duration{};
    Millis startDelay{};
};

/// Plays once for each start of an emitter.
struct EmitterSound {
    Ref<Sound> sound;
    Millis soundDelay{};
    bool autoStop = false;  ///< Ends when the emitter stops.
    PlayOptions soundProperties{.channel = 1};
};

/// What an active emitter follows.
struct EmitterTarget {
    Weak<DisplayObject> target;
    bool followRotation = false;
    double followRotationOffset = 0;
    double xOffset = 0;
    double yOffset = 0;
};

/// The place from which particles are emitted: insert, move, turn and fade it like any group. Its particles go beside
/// it into its parent, so they do not follow it. Everything else is done to it by name, through `QBParticles`.
class ParticleEmitter : public Group {
public:
    ParticleEmitter(std::string name, const ParticleEmitterParams& params, Color markerColor);

    const std::string& name() const { return name_; }
    bool isActive() const { return isActive_; }
    double scale() const { return scale_; }
    /// Its own emission shape, or null.
    const EmissionPath* path() const { return path_.get(); }
    /// Whether the particles born now will announce their deaths.
    bool hasListener() const { return static_cast<bool>(listener_); }

private:
    friend class QBParticles;

    struct Attachment {
        Ref<ParticleType> type;
        Emission emission;
        double particlesToEmit = 0;
        bool isActive = false;
    };

    void start(Millis now, bool oneShot);
    void stop();
    /// Follows, sounds and has the particles born that are owed; says whether any type has more to come.
    bool advance(Millis now, Millis elapsed, const std::function<void(const Ref<ParticleType>&)>& giveBirth);
    /// How many particles an attachment owes for this step.
    int takeOwed(Attachment& attachment, Millis now, Millis elapsed) const;
    void followTarget();
    void playSoundWhenDue(Millis now);
    Attachment* attachmentOf(const std::string& typeName);
    /// Gives how many types it has detached; "" stands for all.
    std::size_t detachTypes(const std::string& typeName);

    std::string name_;
    bool loops_;
    bool autoDestroys_;
    bool isActive_ = false;
    bool isOneShot_ = false;
    double scale_ = 1;
    Millis startTime_{};
    std::vector<Attachment> attachments_;
    EmitterSound sound_;
    Channel soundChannel_ = 0;
    EmitterTarget target_;
    Listener listener_;
    Ref<EmissionPath> path_;
    Ref<Line> arrow_;
};

}  // namespace qb

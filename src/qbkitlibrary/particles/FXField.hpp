#pragma once

#include "qbkitlibrary/particles/Particle.hpp"

namespace qb {

enum class FXMode {
    attraction,
    repulsion,
    kill,
    directionalPull,  ///< Bends the course towards the field's rotation.
    redirection,      ///< Sends off along the field's rotation, at `strength` points per second.
};

struct FXFieldParams {
    FXMode mode = FXMode::attraction;
    double x = 0;
    double y = 0;
    double strength = 1;
    double radius = 1;
    bool visible = false;
    int fxID = 0;  ///< It acts only on types with the same number.
};

/// Raised on a field that has a listener. A particle counts as inside one field at a time.
struct FXFieldEvent {
    enum class Phase { enter, leave };

    Phase phase = Phase::enter;
    FXField& field;
    Particle& particle;
    double x = 0;
    double y = 0;
    const std::string& particleType;
};

/// A circle that acts on the particles inside it. Its position is compared with theirs as it stands, so it belongs in
/// their group or in one at the same place.
class FXField : public Group {
public:
    FXField(std::string name, const FXFieldParams& params);

    FXMode mode;
    double strength;
    double radius;
    int fxID;
    bool enabled = true;

    const std::string& name() const { return name_; }

private:
    friend class QBParticles;

    /// Reports the particle's coming and going, and acts on it while it is inside.
    void affect(Particle& particle, const ParticleTime& time);
    void report(FXFieldEvent::Phase phase, Particle& particle);
    void steer(Particle& particle, Point outward, double power) const;
    void push(Body& body, Point at, Point outward, double power) const;

    std::string name_;
    Listener listener_;
};

}  // namespace qb

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/events/EventDispatcher.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/BodyPart.hpp"

namespace engine {

enum class BodyType {
    fixed,      ///< Moves only when its object is moved.
    kinematic,  ///< Moves at its velocity, whatever it meets.
    dynamic,
};

/// Raised on each of two display objects, after the step in which parts of their bodies met or parted.
struct CollisionEvent {
    enum class Phase {
        began,
        ended,
        cancelled,  ///< The other body was taken away while they touched.
    };

    Phase phase = Phase::began;
    DisplayObject& other;
};

/// Moves display objects that have a body, once a tick while it runs. Bodies meet in content coordinates, as they are
/// seen, whatever groups their objects are in; the program may move or turn an object, and its body follows.
class Physics : public Owner {
public:
    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// Starts the simulation, or goes on with it.
    void start();
    void pause();
    /// Ends the simulation and takes every body away.
    void stop();

    /// In metres per second squared, a metre being 30 points; (0, 9.8) at first.
    void setGravity(Point gravity);

    /// Gives an object a body in place of any that it had, until the object is removed.
    Body& addBody(DisplayObject& object, BodyType type, const std::vector<BodyPart>& parts);
    Body& addBody(DisplayObject& object, BodyType type, const BodyPart& part = {});
    void removeBody(const DisplayObject& object);
    /// The object's body, or null.
    Body* bodyOf(const DisplayObject& object) const;

private:
    class World;

    void step();

    std::unique_ptr<World> world_;
    std::unordered_map<const DisplayObject*, std::unique_ptr<Body>> bodies_;
    Listener stepper_;
};

/// The current runtime's physics.
Physics& physics();

}  // namespace engine

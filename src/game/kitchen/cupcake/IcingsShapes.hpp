#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics/BodyPart.hpp"

/// The physics outlines that go with the icing art.
namespace mellotop::IcingsShapes {

/// One convex piece of an outline.
struct Fixture {
    std::string pe_fixture_id;
    engine::BodyPart part;
};

struct PhysicsData {
    std::map<std::string, std::vector<Fixture>, std::less<>> data;  ///< The fixtures of each body.

    /// The parts of a body, as `Physics::addBody` takes them.
    std::vector<engine::BodyPart> get(std::string_view name) const;
    /// The identifier of a body's fixture, counted from 1.
    const std::string& getFixtureId(std::string_view name, int index) const;
};

/// The outlines at that scale. The only body is "_cupcake".
PhysicsData physicsData(double scale = 1);

}  // namespace mellotop::IcingsShapes

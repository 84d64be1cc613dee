/*
 * Holds the physics outline of the frosting and hands it out by body name. physicsData scales the
 * polygons and files each as one fixture under "_cupcake"; get and getFixtureId then read that
 * record through a shared lookup, which fails on an unknown name.
 */
#include "game/kitchen/cupcake/IcingsShapes.hpp"

#include "engine/base/Error.hpp"

namespace mellotop::IcingsShapes {
namespace {

using engine::Point;

/// A swirl of frosting above the reference point. Each polygon runs clockwise, and most of them fan out from `hub`.
std::vector<std::vector<Point>> cupcakeOutline() {
    constexpr Point hub{-239.5, -130.5};
    // Neighbouring pieces repeat their common corners exactly. Move a shared corner in each
    // polygon that names it, or a gap or an overlap appears.
    return {
        {hub, {5.5, -32.5}, {-92, -11}, {-259, -72}},
        {hub, {-259, -72}, {-296, -88}, {-304, -118}},
        {{95, -17}, {5.5, -32.5}, hub, {238, -133}, {261.5, -76.5}},
        {hub, {-177.5, -278.5}, {179, -280}, {237, -193}, {238, -133}},
        {hub, {-304, -118}, {-286, -168}, {-238, -191}},
        {{238, -133}, {305, -119}, {297, -90}, {261.5, -76.5}},
        {{-177.5, -278.5}, hub, {-238, -191}},
        {{-177.5, -278.5}, {-40, -404.5}, {42, -404.5}, {179, -280}},
    };
}

const std::vector<Fixture>& fixturesOf(const PhysicsData& record, std::string_view name) {
    // The result refers into the record, so it lasts no longer than the record does.
    const auto body = record.data.find(name);
    engine::expect(body != record.data.end(), "ERROR : IcingsShapes - there is no body '{}'", name);
    return body->second;
}

}  // namespace

std::vector<engine::BodyPart> PhysicsData::get(std::string_view name) const {
    std::vector<engine::BodyPart> parts;
    for (const Fixture& fixture : fixturesOf(*this, name)) parts.push_back(fixture.part);
    return parts;
}

const std::string& PhysicsData::getFixtureId(std::string_view name, int index) const {
    const auto& fixtures = fixturesOf(*this, name);
    // Index 1 reads element 0. With the eight fixtures built below, both 0 and 9 fail.
    engine::expect(index >= 1 && index <= std::ssize(fixtures), "ERROR : IcingsShapes - there is no fixture {}", index);
    return fixtures[static_cast<std::size_t>(index - 1)].pe_fixture_id;
}

PhysicsData physicsData(double scale) {
    PhysicsData record;
    for (auto& polygon : cupcakeOutline()) {
        // Only the corners scale: at 2, {-92, -11} becomes {-184, -22}, while the density stays 2.
        for (Point& corner : polygon) corner = corner * scale;
        record.data["_cupcake"].push_back({.part = {.shape = polygon, .density = 2, .friction = 0, .bounce = 0}});
    }
    return record;
}

}  // namespace mellotop::IcingsShapes

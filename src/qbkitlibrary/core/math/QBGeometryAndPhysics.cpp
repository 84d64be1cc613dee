/*
 * Body parts are moved, scaled and weighed at three levels: an outline, a part and a whole body,
 * each level looping over or calling the one below. Body functions take their parts by value and
 * return the changed copy, while the lower levels edit in place. Mass is derived from area and
 * density on demand, so scaling dimensions also changes the mass unless setBodyMass is called
 * afterwards.
 */
#include "qbkitlibrary/core/math/QBGeometryAndPhysics.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace qb {

std::vector<BodyPart> setCollisionFilterForShapes(const CollisionFilter& filter, std::vector<BodyPart> parts) {
    for (BodyPart& part : parts) part.filter = filter;
    return parts;
}

namespace QBGeometryAndPhysics {

void translateShape(Outline& shape, double offX, double offY) {
    for (Point& vertex : shape) vertex = vertex + Point{offX, offY};
}

void translatePart(BodyPart& part, double offX, double offY) { translateShape(part.shape, offX, offY); }

Parts translateBody(double offX, double offY, Parts parts) {
    for (BodyPart& part : parts) translatePart(part, offX, offY);
    return parts;
}

void scaleShapeDimensions(Outline& shape, double scaleX, double scaleY) {
    for (Point& vertex : shape) vertex = {vertex.x * scaleX, vertex.y * scaleY};
    // Mirroring one axis flips the winding, and reversing the vertices restores it. Two negative
    // factors amount to a half turn, which keeps the winding, so their positive product skips
    // this.
    if (scaleX * scaleY < 0) std::ranges::reverse(shape);
}

void scalePartDimensions(BodyPart& part, double scaleX, double scaleY, double scaleR) {
    scaleShapeDimensions(part.shape, scaleX, scaleY);
    // A mirroring factor must not make the radius negative.
    if (part.radius) *part.radius *= std::abs(scaleR);
}

Parts scaleBodyDimensions(double scaleX, double scaleY, double scaleR, Parts parts) {
    for (BodyPart& part : parts) scalePartDimensions(part, scaleX, scaleY, scaleR);
    return parts;
}

// Sums signed trapezoids between each vertex and the one before it, with the last vertex preceding
// the first. A 2 by 2 square sums to 8 or -8 depending on its winding, and the result is 4 either
// way. An empty outline gives 0.
double getShapeArea(const Outline& shape) {
    double doubledArea = 0;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        const Point previous = index == 0 ? shape.back() : shape[index - 1];
        doubledArea += (previous.x + shape[index].x) * (previous.y - shape[index].y);
    }
    return std::abs(doubledArea) / 2;
}

double getPartArea(const BodyPart& part) {
    // A part with a radius counts as a circle, whatever its outline holds.
    return part.radius ? std::numbers::pi * *part.radius * *part.radius : getShapeArea(part.shape);
}

double getBodyArea(const Parts& parts) {
    return std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus{}, getPartArea);
}

void scalePartDensity(BodyPart& part, double densityScale) { part.density *= densityScale; }

Parts scaleBodyDensity(double densityScale, Parts parts) {
    for (BodyPart& part : parts) scalePartDensity(part, densityScale);
    return parts;
}

double getPartMass(const BodyPart& part) { return getPartArea(part) * part.density; }

double getBodyMass(const Parts& parts) {
    return std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus{}, getPartMass);
}

// Mass is proportional to density, so one common factor keeps the parts' shares: masses 6 and 2
// set to a total of 4 become 3 and 1.
Parts setBodyMass(double mass, Parts parts) {
    const double current = getBodyMass(parts);
    expect(current != 0, "ERROR : QBGeometryAndPhysics : setBodyMass - the parts have no mass");
    return scaleBodyDensity(mass / current, std::move(parts));
}

}  // namespace QBGeometryAndPhysics
}  // namespace qb

#pragma once

#include <vector>

#include "engine/physics/BodyPart.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Copies of the parts that all carry the filter.
std::vector<BodyPart> setCollisionFilterForShapes(const CollisionFilter& filter, std::vector<BodyPart> parts);

/// Outlines, areas and masses of a physics body. Shapes and parts are changed in place; bodies come back as copies.
namespace QBGeometryAndPhysics {

using Outline = std::vector<Point>;
using Parts = std::vector<BodyPart>;

/// Moves the outline; a circle stays on the body's origin.
void translateShape(Outline& shape, double offX, double offY);
void translatePart(BodyPart& part, double offX, double offY);
Parts translateBody(double offX, double offY, Parts parts);

/// Scales the outline, which keeps its winding when mirrored; a circle is scaled by `scaleR`.
void scaleShapeDimensions(Outline& shape, double scaleX, double scaleY);
void scalePartDimensions(BodyPart& part, double scaleX, double scaleY, double scaleR);
Parts scaleBodyDimensions(double scaleX, double scaleY, double scaleR, Parts parts);

/// The area, in square points.
double getShapeArea(const Outline& shape);
double getPartArea(const BodyPart& part);
double getBodyArea(const Parts& parts);

/// Multiplies the density.
void scalePartDensity(BodyPart& part, double densityScale);
Parts scaleBodyDensity(double densityScale, Parts parts);

/// Area times density.
double getPartMass(const BodyPart& part);
double getBodyMass(const Parts& parts);
/// Scales the densities of parts that have some mass so that together they have the given one.
Parts setBodyMass(double mass, Parts parts);

}  // namespace QBGeometryAndPhysics
}  // namespace qb

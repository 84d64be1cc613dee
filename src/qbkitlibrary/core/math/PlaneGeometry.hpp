#pragma once

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// The straight-line distance.
double distanceBetweenTwoPoints(Point p1, Point p2);

/// Whether the point is in the triangle, edges included; a flat triangle contains nothing.
bool pPointInTriangle(Point p, Point t1, Point t2, Point t3);
/// Whether the point is in the quadrilateral whose corners are given in order around it.
bool pPointInRect(Point p, Point r1, Point r2, Point r3, Point r4);
/// Whether the point is strictly inside the circle.
bool pPointInCircle(Point p, Point centre, double radius);

/// Where the point projects onto the line through two different points: 0 at `p1`, 1 at `p2`.
double closestPointOnLineU(Point p, Point p1, Point p2);
/// The point of the segment that is nearest to `p`.
Point closestPointOnLineSegment(Point p, Point p1, Point p2);
/// The distance to the nearest point of the segment.
double distanceToLineSegment(Point p, Point p1, Point p2);
/// The distance to the outline of a box: `b` and `c` are the neighbours of `a`, and `d` lies opposite it.
double distanceToBox(Point p, Point a, Point b, Point c, Point d);
/// The distance to the outline of the rectangle.
double distanceToRect(Point p, const Bounds& rect);

/// Whether two rectangles overlap or touch.
bool rectIntersectsRect(const Bounds& r1, const Bounds& r2);
/// The rectangle of the object's size on screen, centred on its origin.
Bounds getObjectRect(const DisplayObject& object);

/// The vector's length.
double vectorNorm(Point vector);
/// Scales a vector that is not zero to length 1.
void normalizeVector(Point& vector);
/// Turns the vector in place by an angle in radians, and returns it.
Point& rotateVector(Point& vector, double angle);

}  // namespace qb

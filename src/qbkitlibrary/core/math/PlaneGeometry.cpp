/*
 * Plane geometry is built up in layers from the dot and cross products and the vector length. The
 * triangle test serves the quadrilateral test. The projection onto a line, once clamped, gives the
 * nearest point of a segment, from which the distances to a segment, a box outline and a rectangle
 * outline follow in turn. Nothing is kept between calls.
 */
#include "qbkitlibrary/core/math/PlaneGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

double dotProduct(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double crossProduct(Point a, Point b) { return a.x * b.y - a.y * b.x; }

}  // namespace

double distanceBetweenTwoPoints(Point p1, Point p2) { return vectorNorm(p2 - p1); }

// With p - t1 written as u * q0 + v * q1, a and b equal u and v times the absolute area.
// Multiplying by the sign of the area makes the test work for either winding of the corners.
bool pPointInTriangle(Point p, Point t1, Point t2, Point t3) {
    // Barycentric weights, left undivided by the area so that rounding cannot push a point off an edge.
    const Point q0 = t3 - t1;
    const Point q1 = t2 - t1;
    const Point q2 = p - t1;
    const double area = crossProduct(q0, q1);
    const double winding = std::copysign(1, area);
    const double a = winding * crossProduct(q2, q1);
    const double b = winding * crossProduct(q0, q2);
    return area != 0 && a >= 0 && b >= 0 && a + b <= std::abs(area);
}

bool pPointInRect(Point p, Point r1, Point r2, Point r3, Point r4) {
    return pPointInTriangle(p, r1, r2, r3) || pPointInTriangle(p, r1, r3, r4) || pPointInTriangle(p, r2, r3, r4);
}

bool pPointInCircle(Point p, Point centre, double radius) {
    const Point offset = p - centre;
    return dotProduct(offset, offset) < radius * radius;
}

double closestPointOnLineU(Point p, Point p1, Point p2) {
    const Point line = p2 - p1;
    expect(p1 != p2, "ERROR : QBMath : closestPointOnLineU - the two points coincide");
    return dotProduct(p - p1, line) / dotProduct(line, line);
}

// Equal ends return early because the projection requires two different points. For p = (5, 3) and
// the segment (0, 0) to (4, 0), the projection is 20 / 16 = 1.25, which is clamped to 1 and gives
// (4, 0).
Point closestPointOnLineSegment(Point p, Point p1, Point p2) {
    if (p1 == p2) return p1;
    const double share = std::clamp(closestPointOnLineU(p, p1, p2), 0.0, 1.0);
    return {std::lerp(p1.x, p2.x, share), std::lerp(p1.y, p2.y, share)};
}

double distanceToLineSegment(Point p, Point p1, Point p2) {
    return distanceBetweenTwoPoints(p, closestPointOnLineSegment(p, p1, p2));
}

// The pairs are the four sides, and the diagonals a-d and b-c are left out. A point inside gets
// its distance to the nearest side, not 0.
double distanceToBox(Point p, Point a, Point b, Point c, Point d) {
    return std::min({distanceToLineSegment(p, a, b), distanceToLineSegment(p, c, d), distanceToLineSegment(p, a, c),
                     distanceToLineSegment(p, b, d)});
}

double distanceToRect(Point p, const Bounds& rect) {
    return distanceToBox(p, {rect.xMin, rect.yMin}, {rect.xMax, rect.yMin}, {rect.xMin, rect.yMax},
                         {rect.xMax, rect.yMax});
}

bool rectIntersectsRect(const Bounds& r1, const Bounds& r2) { return r1.intersects(r2); }

Bounds getObjectRect(const DisplayObject& object) {
    return Bounds::around(object.localToContent(), object.contentBounds().size());
}

double vectorNorm(Point vector) { return std::hypot(vector.x, vector.y); }

void normalizeVector(Point& vector) {
    const double norm = vectorNorm(vector);
    expect(norm > 0, "ERROR : QBMath : normalizeVector - the vector is zero");
    vector = {vector.x / norm, vector.y / norm};
}

// Both new coordinates are computed from the old ones before the assignment, so x is not
// overwritten too early.
Point& rotateVector(Point& vector, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    vector = {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
    return vector;
}

}  // namespace qb

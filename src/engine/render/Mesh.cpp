/*
 * Builds triangle meshes for filled outlines and stroked paths, with a transparent rim that
 * softens their edges. Both drop repeated points first, then give each point a fixed number of
 * vertices, two for a fill and four for a stroke, so that an index follows from the point's
 * number. Mitres give the direction in which vertices are moved, and strips join neighbouring
 * points. The inside of a fill is cut into triangles last.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Error.hpp"

namespace engine {
namespace {

constexpr std::size_t mostMeshPoints = 16'000;  // four vertices a point must fit 16-bit indices
// Caps the spike at a sharp corner: a stroke reaches at most three half widths from its path.
constexpr double longestMitre = 3;

// Twice the signed area of the triangle. It is positive for a clockwise turn with y pointing down:
// (0, 0), (1, 0), (1, 1) gives 1 * 1 - 0 * 1 = 1.
double turnAt(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Sides without length must go, because `leftNormal` divides by the length. The limit applies to
// the path as given, repeats included.
std::vector<Point> withoutRepeats(std::span<const Point> path, bool closed) {
    expect(path.size() <= mostMeshPoints, "a shape may have at most {} points", mostMeshPoints);
    const auto same = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    std::vector<Point> points(path.begin(), path.end());
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    return points;
}

// From (0, 0) to (1, 0) this gives (0, -1), so on a clockwise outline it points outwards. The two
// points must differ.
Point leftNormal(Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.y - from.y) / length, (from.x - to.x) / length};
}

/// The step from a point of the path that leads one unit away from both of its sides.
Point mitreAt(const std::vector<Point>& points, std::size_t index, bool closed) {
    const std::size_t count = points.size();
    const Point previous = points[(index + count - 1) % count];
    const Point next = points[(index + 1) % count];
    // An end of an open path has only one side; the wrapped neighbour would be the point at the
    // other end.
    if (!closed && index == 0) return leftNormal(points[index], next);
    if (!closed && index == count - 1) return leftNormal(previous, points[index]);

    const Point mean = (leftNormal(previous, points[index]) + leftNormal(points[index], next)) * 0.5;
    const double length = std::hypot(mean.x, mean.y);
    // One division by the length makes the mean a unit vector, the other stretches it to the
    // corner. Normals (0, -1) and (1, 0) have the mean (0.5, -0.5), about 0.707 long, and give (1,
    // -1). Where a path turns straight back the normals cancel out, and the step is zero.
    return length < 1e-6 ? Point{} : mean * (std::min(1 / length, longestMitre) / length);
}

void addTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
    // The cast loses nothing within the limit on points: 16'000 of them with four vertices each
    // end at index 63'999.
    for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint16_t>(index));
}

/// Joins the vertices `from` and `from + 1` to `to` and `to + 1`.
void addStrip(Mesh& mesh, std::size_t from, std::size_t to) {
    addTriangle(mesh, from, from + 1, to);
    addTriangle(mesh, to, from + 1, to + 1);
}

bool isEar(const std::vector<Point>& points, const std::vector<std::size_t>& ring, Point a, Point b, Point c) {
    // A straight corner, with a turn of 0, may pass as an ear, so that points along a straight
    // side can leave the ring.
    if (turnAt(a, b, c) < 0) return false;
    return std::ranges::none_of(ring, [&](std::size_t index) {
        const Point p = points[index];
        // Corners are told apart by position, so another point in the same place does not block
        // the ear. A point on an edge does.
        return p != a && p != b && p != c && turnAt(a, b, p) >= 0 && turnAt(b, c, p) >= 0 && turnAt(c, a, p) >= 0;
    });
}

/// Ear clipping of a clockwise outline whose point `i` is vertex `2 i`.
void triangulate(Mesh& mesh, const std::vector<Point>& points) {
    std::vector<std::size_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Moving on after each ear gives plump triangles, which are quicker to draw than a fan of slivers.
    for (std::size_t at = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); at = (at + 1) % ring.size()) {
        const std::size_t a = ring[(at + ring.size() - 1) % ring.size()];
        const std::size_t b = ring[at];
        const std::size_t c = ring[(at + 1) % ring.size()];
        if (!isEar(points, ring, points[a], points[b], points[c])) {
            // A whole round without an ear ends the loop, which an outline that crosses itself
            // could otherwise keep going for ever.
            ++misses;
            continue;
        }
        // Even vertices are the covered ones, so the inside meets the opaque side of the rim.
        addTriangle(mesh, 2 * a, 2 * b, 2 * c);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
}

}  // namespace

Mesh Mesh::filling(std::span<const Point> outline) {
    std::vector<Point> points = withoutRepeats(outline, true);
    const std::size_t count = points.size();
    if (count < 3) return {};

    double winding = 0;
    // The triangles from the origin add up to twice the signed area. An anticlockwise outline is
    // reversed, since both the ear test and the outward mitres count on clockwise order.
    for (std::size_t i = 0; i < count; ++i) winding += turnAt({}, points[i], points[(i + 1) % count]);
    if (winding < 0) std::ranges::reverse(points);

    Mesh mesh;
    for (std::size_t i = 0; i < count; ++i) {
        const Point outward = mitreAt(points, i, true);
        mesh.vertices.push_back({points[i], outward * -0.5, true});
        mesh.vertices.push_back({points[i], outward * 0.5, false});
        addStrip(mesh, 2 * i, 2 * ((i + 1) % count));
    }
    triangulate(mesh, points);
    return mesh;
}

Mesh Mesh::stroking(std::span<const Point> path, double width, bool closed) {
    const std::vector<Point> points = withoutRepeats(path, closed);
    const std::size_t count = points.size();
    if (count < 2) return {};

    Mesh mesh;
    for (std::size_t i = 0; i < count; ++i) {
        const Point mitre = mitreAt(points, i, closed);
        const Point left = points[i] + mitre * (width / 2);
        const Point right = points[i] - mitre * (width / 2);
        // Across the band the vertices go from transparent to covered, covered and transparent
        // again, which makes three lanes: fade, solid, fade.
        mesh.vertices.insert(mesh.vertices.end(), {{left, mitre * 0.5, false},
                                                   {left, mitre * -0.5, true},
                                                   {right, mitre * 0.5, true},
                                                   {right, mitre * -0.5, false}});
        if (i + 1 == count && !closed) break;
        // From point 1 to point 2 the lanes join vertices 4, 5 to 8, 9, then 5, 6 to 9, 10, then
        // 6, 7 to 10, 11. The last point of a closed path joins point 0.
        for (std::size_t lane = 0; lane < 3; ++lane) addStrip(mesh, 4 * i + lane, 4 * ((i + 1) % count) + lane);
    }
    return mesh;
}

}  // namespace engine

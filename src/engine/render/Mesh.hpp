#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Geometry.hpp"

namespace engine {

/// Triangles with soft edges. The edges are a pixel wide at whatever scale, so a mesh is built only once.
struct Mesh {
    struct Vertex {
        Point position;
        Point pixelOffset;    ///< Added to the position after scaling.
        bool covered = true;  ///< False on the transparent rim of an edge.
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// The inside of an outline that does not cross itself.
    static Mesh filling(std::span<const Point> outline);
    /// A band of the given width along a path.
    static Mesh stroking(std::span<const Point> path, double width, bool closed);
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.hpp"

namespace engine {

/// Turns draw items into vertices and hands them to the card.
class GlVertices {
public:
    /// Draws the items with the current program, filled or as the edges of their triangles, leaving out each
    /// quadrilateral that lies wholly outside `clip`, in the items' pixels. Returns the draw calls made.
    int draw(std::span<const DrawItem> items, const Bounds& clip, bool asLines);

private:
    struct Vertex {
        float x, y, u, v;
        std::array<std::uint8_t, 4> color;
    };

    void addQuad(const DrawItem& item);
    void addMesh(const DrawItem& item);
    void addVertex(const DrawItem& item, Point point, std::array<std::uint8_t, 4> color);
    void submit(bool asLines);

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine

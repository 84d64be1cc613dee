/*
 * Batches draw items into one array of vertices and one of 16-bit indices, and draws them in as
 * few OpenGL calls as that index range allows. Items are taken in order, so later ones paint over
 * earlier ones; each is appended as a quadrilateral or a mesh, and submit draws what has gathered
 * and empties both arrays. OpenGL is given pointers into the vectors themselves, so nothing may be
 * appended between setting the attributes and drawing.
 */
#include "engine/render/gl/GlVertices.hpp"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "engine/render/Mesh.hpp"
#include "engine/render/gl/GlProgram.hpp"

namespace engine {
namespace {

// So many vertices are numbered 0 to 65,534, which 16 bits hold.
constexpr std::size_t mostVerticesPerCall = 65'535;

std::array<std::uint8_t, 4> toBytes(const Color& color) {
    // The cast cuts off the fraction, so adding a half rounds to the nearest: 0.5 gives 128. A
    // full 1.0 comes to 255.5 and is clamped to 255.
    const auto byte = [](double value) { return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5, 0.0, 255.0)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::vector<std::uint16_t> edgesOf(const std::vector<std::uint16_t>& triangles) {
    std::vector<std::uint16_t> edges;
    // Each triangle's three indices become six, two for each side. The count must be a multiple of
    // three, or the step would pass the end.
    for (auto corner = triangles.begin(); corner != triangles.end(); corner += 3) {
        edges.insert(edges.end(), {corner[0], corner[1], corner[1], corner[2], corner[2], corner[0]});
    }
    return edges;
}

bool overlaps(const Bounds& area, const Bounds& clip) {
    const Bounds common = area.intersected(clip);
    return common.width() > 0 && common.height() > 0;
}

}  // namespace

int GlVertices::draw(std::span<const DrawItem> items, const Bounds& clip, bool asLines) {
    int calls = 1;
    for (const DrawItem& item : items) {
        // A scrolling scene keeps much of itself beside the screen, and the card would still set up its triangles.
        if (!item.mesh && !overlaps(item.toPixels.apply(unitSquare), clip)) continue;
        // Asked before the item is added, so that none is split between two calls. With 65,532
        // vertices waiting, a quadrilateral would make 65,536, so they are submitted first and its
        // own indices start at 0.
        if (vertices_.size() + (item.mesh ? item.mesh->vertices.size() : 4) > mostVerticesPerCall) {
            submit(asLines);
            ++calls;
        }
        item.mesh ? addMesh(item) : addQuad(item);
    }
    submit(asLines);
    return calls;
}

void GlVertices::addQuad(const DrawItem& item) {
    const std::size_t first = vertices_.size();
    const auto color = toBytes(item.color);
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) addVertex(item, corner, color);
    // Two triangles share the diagonal from corner 0 to corner 2: with 8 vertices before it, the
    // item's indices are 8, 9, 10 and 8, 10, 11.
    for (const unsigned corner : {0U, 1U, 2U, 0U, 2U, 3U})
        indices_.push_back(static_cast<std::uint16_t>(first + corner));
}

void GlVertices::addMesh(const DrawItem& item) {
    const Transform& toPixels = item.toPixels;
    // How many pixels one unit of the mesh spans along each of its axes, whatever the rotation. A
    // mesh squeezed to nothing along one is left out, since the offsets are divided by these.
    const Point scale{std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
    if (scale.x == 0 || scale.y == 0) return;

    const std::size_t first = vertices_.size();
    const auto color = toBytes(item.color);
    for (const auto& [position, pixelOffset, covered] : item.mesh->vertices) {
        // The offset is meant in pixels, but toPixels will scale it: at a scale of 4, an offset of
        // 1 is added as 0.25 and comes out as 1 pixel again.
        addVertex(item, position + Point{pixelOffset.x / scale.x, pixelOffset.y / scale.y}, color);
        // Only alpha drops to zero, so the triangles between covered and uncovered vertices fade
        // out across their width.
        if (!covered) vertices_.back().color[3] = 0;
    }
    for (const std::uint16_t index : item.mesh->indices) indices_.push_back(static_cast<std::uint16_t>(first + index));
}

void GlVertices::addVertex(const DrawItem& item, Point point, std::array<std::uint8_t, 4> color) {
    const Point pixel = item.toPixels.apply(point);
    const Point texel = item.toTexture.apply(point);
    vertices_.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(texel.x),
                         static_cast<float>(texel.y), color});
}

void GlVertices::submit(bool asLines) {
    if (asLines) indices_ = edgesOf(indices_);
    // When all items were left out there is no first vertex to point at.
    if (!indices_.empty()) {
        const Vertex& first = vertices_.front();
        glVertexAttribPointer(GlProgram::position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(GlProgram::textureCoordinate, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        // GL_TRUE has the bytes 0 to 255 arrive in the shader as 0 to 1.
        glVertexAttribPointer(GlProgram::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.color.data());
        glDrawElements(asLines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT,
                       indices_.data());
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine

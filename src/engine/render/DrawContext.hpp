#pragma once

#include "engine/render/DrawList.hpp"

namespace engine {

/// What a quadrilateral or mesh is covered with.
struct Paint {
    std::shared_ptr<Texture> texture;  ///< Null for a plain colour.
    Transform toTexture;               ///< From local coordinates; the unit square is the texture, or its tile.
    std::optional<Tiling> tiling;
    Color color;
};

/// Flattens display objects into a draw list. It carries down the tree what a parent does to its children.
class DrawContext {
public:
    /// Appends to `list`, whose pixels `toPixels` leads to.
    DrawContext(DrawList& list, const Transform& toPixels) : list_(list), state_{.toPixels = toPixels} {}

    /// Draws an object that lies in the current coordinates, with its own transform, alpha, blend mode and mask.
    void draw(const DisplayObject& object);

    /// Adds a rectangle; `placement` leads from the coordinates of `area` and `paint` to local ones.
    void addQuad(const Bounds& area, const Paint& paint, const Transform& placement = {});
    /// Adds a mesh in local coordinates.
    void addMesh(std::shared_ptr<const Mesh> mesh, const Paint& paint);

    /// From the local coordinates of the object being drawn.
    const Transform& toPixels() const { return state_.toPixels; }

private:
    struct State {
        Transform toPixels;
        double alpha = 1;
        BlendMode blendMode = BlendMode::normal;
    };

    void add(DrawItem item, const Paint& paint);

    DrawList& list_;
    State state_;
    std::vector<DrawMask> masks_;
};

}  // namespace engine

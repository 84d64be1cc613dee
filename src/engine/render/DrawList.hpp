#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Transform.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/TextureWrap.hpp"

namespace engine {

struct Mesh;
class Texture;

inline constexpr Bounds unitSquare{0, 0, 1, 1};

/// A mask in force: what is drawn is multiplied by the texture's brightness.
struct DrawMask {
    std::shared_ptr<Texture> texture;
    Transform placement;  ///< From the unit square to pixels.

    bool operator==(const DrawMask&) const = default;
};

/// Makes a region of a texture stand for the whole unit square of texture coordinates, and says what lies beyond.
struct Tiling {
    Bounds region;
    TextureWraps wrap;

    bool operator==(const Tiling&) const = default;
};

/// One quadrilateral or mesh.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;  ///< Null stands for the unit square.
    Transform toPixels;
    Transform toTexture;
    Color color;

    bool operator==(const DrawItem&) const = default;
};

/// What a run of items has in common. Each batch is one draw call.
struct DrawBatch {
    std::shared_ptr<Texture> texture;  ///< Null for a plain colour.
    unsigned textureRevision = 0;
    std::optional<Tiling> tiling;
    BlendMode blendMode = BlendMode::normal;
    std::vector<DrawMask> masks;
    std::size_t firstItem = 0;

    bool operator==(const DrawBatch&) const = default;
};

/// A picture as plain data, back to front. Equal lists give equal pixels.
struct DrawList {
    std::vector<DrawBatch> batches;
    std::vector<DrawItem> items;

    /// One past the last item of a batch.
    std::size_t endOf(std::size_t batch) const {
        return batch + 1 < batches.size() ? batches[batch + 1].firstItem : items.size();
    }
    /// Whether this list is `earlier`, perhaps with more on top.
    bool startsWith(const DrawList& earlier) const;
    /// This list without its first `count` items.
    DrawList after(std::size_t count) const;

    bool operator==(const DrawList&) const = default;
};

}  // namespace engine

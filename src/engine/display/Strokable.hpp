#pragma once

#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/base/Owner.hpp"

namespace engine {

class DrawContext;
struct Mesh;

/// Whatever can be drawn with a stroke along its outline: a shape, or the edges of a picture. There is none while the
/// width is 0, whatever the colour.
class Strokable {
public:
    virtual ~Strokable() = default;

    double strokeWidth = 0;  ///< Centred on the outline.
    Color strokeColor;

protected:
    /// The corners, in local coordinates.
    virtual std::vector<Point> outline() const = 0;
    /// An open outline has no inside.
    virtual bool isClosed() const { return true; }
    void drawStroke(DrawContext& context) const;
    /// To be called when the outline changes.
    void reshapeStroke() { stroke_ = nullptr; }

private:
    mutable Ref<const Mesh> stroke_;
    mutable double strokedWidth_ = 0;
};

}  // namespace engine

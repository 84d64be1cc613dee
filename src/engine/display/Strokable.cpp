/*
 * Builds the stroke's mesh when it is first drawn and keeps it until the width changes or
 * `reshapeStroke` drops it; a new colour needs no new mesh.
 */
#include "engine/display/Strokable.hpp"

#include "engine/render/DrawContext.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

void Strokable::drawStroke(DrawContext& context) const {
    if (strokeWidth <= 0) return;
    if (!stroke_ || strokedWidth_ != strokeWidth) {
        stroke_ = std::make_shared<Mesh>(Mesh::stroking(outline(), strokeWidth, isClosed()));
        strokedWidth_ = strokeWidth;
    }
    context.addMesh(stroke_, {.color = strokeColor});
}

}  // namespace engine
